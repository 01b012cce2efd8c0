/*
 * Plays the game through the harness as someone without a plan would, with every choice drawn from
 * one seeded stream. Reachable keeps the objects whose centre a tap would hit, Move weighs taps
 * against gestures, waits and clock changes, and TapOneOf turns a chosen object into a pixel. An
 * added or reordered draw changes the later moves of a seed.
 */
#include "whole/Monkey.h"

#include "core/Keys.h"
#include "driver/Objects.h"
#include "scenes/widgets/Look.h"
#include "tables/UpgradeManager.h"

namespace brimvalo {
namespace {

// Those whose middle is in the view and not behind a control.
std::vector<SceneObject*> Reachable(int leastLayer) {
    std::vector<SceneObject*> objects = AllObjects();
    std::erase_if(objects, [leastLayer](const SceneObject* object) {
        if (object->tapArea.IsEmpty() || !object->IsShown() || object->scene.held) return true;
        TapSearch search{PixelsOf(*object).Centre()};
        for (const auto& scene : Scenes().Loaded())
            search.Search(scene->canvas);
        // No canvas answers at this pixel, so an object in view stays, unless a least layer is
        // asked for.
        if (!search.found) return leastLayer > 0 || !Screen().View().Contains(search.pixel);
        return search.found != object || !object->Get<Button>() || search.foundLayer < leastLayer;
    });
    return objects;
}

} // namespace

void Monkey::InventSave() {
    // Range leaves out its upper end: one save in three is poor, with at most 119 coins and 11
    // diamonds, and the others reach 29999 and 2999.
    const int wealth = random.Range(0, 3) == 0 ? 12 : 3000;
    Settings().SetInt(keys::Coins, random.Range(0, wealth * 10));
    Settings().SetInt(keys::Diamonds, random.Range(0, wealth));
    Settings().SetInt(keys::Lives, random.Range(0, 6));
    Settings().SetText(keys::LifeFillLast, std::to_string(harness.system.ticks));
    for (int booster = 1; booster <= 5; ++booster) {
        Settings().SetInt(keys::Booster(booster), random.Range(0, 3));
        if (booster <= 3) Settings().SetInt(keys::ActiveBooster(booster), random.Range(0, 2));
    }
    for (int achievement = 1; achievement <= 50; ++achievement)
        Settings().SetInt(keys::AchievementCount(achievement), random.Range(0, 400));
    for (int restaurant = 1; restaurant <= RestaurantCount; ++restaurant)
        for (int item = 1; item <= UpgradeManager::UGTableItemCnt(restaurant); ++item)
            Settings().SetInt(keys::UpgradeStatus(restaurant, item), random.Range(0, 3));
}

void Monkey::Move() {
    const int roll = random.Range(0, 100);
    if (roll < 50) {
        TapOneOf(Reachable(0));
    } else if (roll < 65) {
        TapOneOf(Reachable(0), random.Range(2, 5));
    } else if (roll < 72) {
        harness.Tap(AnyPixel());
    } else if (roll < 77) {
        // Drawn in its own statement, since C++ leaves the order of evaluating two arguments open,
        // and the seed would not settle which point comes first.
        const Vec2 from = AnyPixel();
        harness.Drag(from, AnyPixel());
    } else if (roll < 79) {
        harness.Pinch(400, random.Between(0, 900));
    } else if (roll < 81) {
        harness.Wheel(random.Between(-9, 9));
    } else if (roll < 83) {
        harness.MoveClock(random.Between(-1, 1) * (roll == 81 ? 900 : 400'000));
    } else {
        harness.Wait(random.Between(0, roll < 98 ? 2 : 25));
    }
}

std::vector<SceneObject*> Monkey::PopupButtons() {
    return Reachable(layers::Popups);
}

void Monkey::TapOneOf(const std::vector<SceneObject*>& objects, int times) {
    if (objects.empty()) return harness.Wait(0.2f);
    // Worked out once, because the first tap may remove the object; later taps land on whatever is
    // there by then.
    const Vec2 pixel = PixelsOf(*objects[random.Range(0, static_cast<int>(objects.size()))]).Centre();
    for (; times > 0; --times)
        harness.Tap(pixel);
}

Vec2 Monkey::AnyPixel() {
    return Screen().windowSize * Vec2{random.Between(0, 1), random.Between(0, 1)};
}

} // namespace brimvalo
