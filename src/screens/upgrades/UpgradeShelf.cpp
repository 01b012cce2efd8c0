/*
 * Shows the upgrade cards page by page and keeps their prices and stars in line with the stored
 * levels. TurnTo starts a grow or shrink sequence for each card of the two pages concerned, and
 * the page buttons stay hidden for as long as the slower kind takes.
 */
#include "screens/upgrades/UpgradeShelf.h"

#include "core/CommonClass.h"
#include "core/SoundManager.h"
#include "screens/Glide.h"

namespace brimvalo {
namespace {

constexpr float ShowSeconds = 0.35f, HideSeconds = 0.25f;
constexpr float Swell = 0.1f, SwellSeconds = 0.1f;

Sequence ScaleTo(Handle object, float begin, float end, float seconds) {
    // Captured by copy, as the glide runs on after this call has returned.
    return Glide(seconds, [=](float t) { object->scale = Vec2{1, 1} * std::lerp(begin, end, t); });
}

Sequence EaseBackOutScaleTo(Handle object, float rest) {
    // For a rest of 1: from 0 to 1.1 in 0.25 s, then back to 1 in 0.1 s, which makes ShowSeconds
    // in all.
    co_await ScaleTo(object, 0, rest + Swell, ShowSeconds - SwellSeconds);
    co_await ScaleTo(object, rest + Swell, rest, SwellSeconds);
}

Sequence EaseBackInScaleTo(Handle object, float rest) {
    co_await ScaleTo(object, rest, rest + Swell, SwellSeconds);
    co_await ScaleTo(object, rest + Swell, 0, HideSeconds - SwellSeconds);
}

} // namespace

void UpgradeShelf::OnStart() {
    for (int item = ItemsPerPage + 1; item <= upgrades.ItemCount(); ++item)
        UGItem(item).scale = {0, 0};
    ShowLevels();
    ShowPageButtons(true);
}

void UpgradeShelf::ShowLevels() const {
    for (int item = 1; item <= upgrades.ItemCount(); ++item) {
        const bool maxed = upgrades.IsMaxed(item);
        SceneObject& button = UGBtn(item);
        button.Find("Price").SetText(maxed ? "MAX" : std::to_string(upgrades.NextPrice(item)));
        button.SetSprite(maxed ? "UI_BtnOrange" : "UI_BtnGreen");
        button.Find("Icon").SetSprite(maxed ? "UI_Star" : "UI_Coin");
        for (int step = 1; step <= MaxUpgradeLevel; ++step)
            UGItem(item)
                .Find(fmt::format("Step_{}", step))
                .SetSprite(step <= upgrades.Level(item) ? "UI_Star" : "UI_StarEmpty");
    }
}

void UpgradeShelf::Sparkle(int item) const {
    UGBtn(item).Find("UGPar/Particle System").particles->Play();
}

void UpgradeShelf::ShowUpgradeEffect(int item) const {
    Sparkle(item);
    UGItem(item).Play("Upgraded");
}

SceneObject& UpgradeShelf::UGItem(int item) const {
    return object.Find(fmt::format("UpgrdItem/Item_{}", item));
}

SceneObject& UpgradeShelf::UGBtn(int item) const {
    return UGItem(item).Find(fmt::format("UpgrdBtn_{}", item));
}

void UpgradeShelf::TurnTo(int page) {
    PlayTapSound();
    // While they are hidden, these buttons can't start a second turn on cards that still move.
    ShowPageButtons(false);
    for (int item = 1; item <= upgrades.ItemCount(); ++item) {
        // NPCnt is still the old page here, so the cards of the old and the new page go on and the
        // rest stay at scale 0. It must change only after the loop.
        if (PageOf(item) != page && PageOf(item) != NPCnt) continue;
        const auto ease = PageOf(item) == page ? EaseBackOutScaleTo : EaseBackInScaleTo;
        object.Start(ease(UGItem(item), 1));
    }
    NPCnt = page;
    object.Start(CommonClass::ChangeTag(ShowSeconds, [this] { ShowPageButtons(true); }));
}

void UpgradeShelf::ShowPageButtons(bool shown) const {
    object.Find("PrevBtn").SetActive(shown && NPCnt > 0);
    // With 12 items the last page is (12 - 1) / 9 = 1, so NextBtn shows on page 0 only. With 9
    // items it is 0, and the button stays hidden.
    object.Find("NextBtn").SetActive(shown && NPCnt < PageOf(upgrades.ItemCount()));
}

} // namespace brimvalo
