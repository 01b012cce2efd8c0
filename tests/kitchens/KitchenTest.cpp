/*
 * Supplies the steps that the kitchen tests share: storing upgrades and boosters, opening a job,
 * fixing what customers order, and tapping. Upgrades are stored before Begin, while OfferOnly
 * needs the kitchen that Begin has opened.
 */
#include "kitchens/KitchenTest.h"

#include "core/Keys.h"
#include "driver/Autoplayer.h"
#include "kitchens/Kitchen.h"

#include <sstream>

namespace brimvalo {

void KitchenTest::UpgradeAll(int restaurant, int level) {
    for (int item = 1; item <= UpgradeManager::UGTableItemCnt(restaurant); ++item)
        Store(keys::UpgradeStatus(restaurant, item), level);
}

void KitchenTest::Arm(Booster booster, bool armed) {
    Store(keys::ActiveBooster(booster), armed);
}

void KitchenTest::Begin(int restaurant, int level, int job) {
    Open(fmt::format("Table{}", restaurant), restaurant, level, job);
    WaitUntil([this] { return !Paused(); });
}

// Goes through the jobs of a level before moving to the next level, and throws if no job from
// `fromLevel` on fits.
void KitchenTest::Begin(int restaurant, std::vector<TargetTypes> types, int fromLevel) {
    for (int level = fromLevel; level <= LevelsPerRestaurant; ++level)
        for (int job = 1; job <= JobsPerLevel; ++job)
            if (std::ranges::count(types, UpgradeManager::TrgtTyp(restaurant, level, job)))
                return Begin(restaurant, level, job);
    throw std::invalid_argument("no such job");
}

void KitchenTest::OfferOnly(int dish) {
    // The first levels favour the first of two entries.
    FindKitchen()->customers.SetMenu({dish, dish});
}

bool KitchenTest::IsWaiting(int seat) {
    return Tag(fmt::format("PA_CustPop{}", seat)) == "Cust_Active";
}

int KitchenTest::AwaitOrder(int seat) {
    WaitUntil([&] { return IsWaiting(seat); });
    int dishes = 0;
    // An icon can be shown and still draw nothing, so it counts only if it has pixels too. The
    // result is 0 to 3.
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string icon = fmt::format("PA_CustPop{}/PA_Order{}", seat, slot);
        dishes += Shown(icon) && !Pixels(icon).IsEmpty();
    }
    return dishes;
}

// An empty string taps nothing and does not wait, which lets callers pass a dish without toppings.
void KitchenTest::Taps(const std::string& names, float wait) {
    std::istringstream words(names);
    for (std::string name; words >> name;) {
        Tap(name);
        Wait(wait);
    }
}

int KitchenTest::Achievement(int number) {
    return Stored(keys::AchievementCount(number));
}

} // namespace brimvalo
