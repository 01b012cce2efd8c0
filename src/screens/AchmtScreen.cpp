/*
 * Fills the achievement rows and pays out claims. OnStart shows the balances, fills a row for each
 * item and scrolls to the first claimable one. ShowState derives a row's look from the stored
 * progress, so it is called again once a claim has been stored. ClaimCall stores the claim,
 * updates the row and then sends coins and diamonds flying to their counters.
 */
#include "screens/AchmtScreen.h"

#include "core/SceneFadeTransition.h"
#include "core/SoundManager.h"
#include "core/Wallet.h"
#include "screens/FlyIn.h"
#include "screens/Glide.h"

namespace brimvalo {

void AchmtScreen::OnStart() {
    wiring.CoinCountLab.SetText(Balance(keys::Coins));
    wiring.DiamondCountLab.SetText(Balance(keys::Diamonds));
    for (const Achievement& item : items)
        FillRow(item);
    const auto first = std::ranges::find_if(items, &Achievement::IsClaimable);
    if (first != items.end()) SnapTo(RowOf(*first));
}

SceneObject& AchmtScreen::RowOf(const Achievement& item) const {
    return wiring.scrollPanel.Find(fmt::format("Achmt_{}", item.number));
}

void AchmtScreen::FillRow(const Achievement& item) {
    SceneObject& row = RowOf(item);
    row.Find("Title").SetText(item.Title);
    row.Find("Desc").SetText(item.Description);
    row.Find("CoinVal").SetText(item.Coins);
    row.Find("DiaVal").SetText(item.Diamond);
    // Only an unreached goal gets text and a bar, such as "3/12" and 0.25. Otherwise ShowState
    // hides "Progress", so its old content doesn't matter.
    if (item.Count() < item.Value) {
        row.Find("ProgText").SetText(fmt::format("{}/{}", item.Count(), item.Value));
        row.Find("ProgBar").fill = static_cast<float>(item.Count()) / static_cast<float>(item.Value);
    }
    // Keeps the item's address, which stays valid because the list is a const member and never
    // grows.
    row.Find("ClaimBtn").Get<Button>()->onClick = [this, &item] { ClaimCall(item); };
    ShowState(item);
}

void AchmtScreen::ShowState(const Achievement& item) const {
    SceneObject& row = RowOf(item);
    // Exactly one of "Progress", "ClaimBtn" and "Claimed" is active.
    row.Find("Progress").SetActive(!item.IsClaimable() && !item.IsClaimed());
    row.Find("ClaimBtn").SetActive(item.IsClaimable());
    row.Find("Claimed").SetActive(item.IsClaimed());
    if (!item.IsClaimed()) return;
    row.SetSprite(wiring.AchmtPop);
    row.Find("Trophy").SetSprite(wiring.AchmtTrophy);
}

void AchmtScreen::SnapTo(const SceneObject& row) const {
    constexpr float BelowTop = 150;
    // Rows lie at negative heights below the panel's top: one at -600 gives 600 - 150 = 450.
    GlideTo(wiring.scrollRect, -row.position.y - BelowTop, 0.5f);
}

void AchmtScreen::ClaimCall(const Achievement& item) {
    PlayTapSound();
    if (coinFlyIn.IsRunning()) return;
    // Must come before ShowState, which reads it back and hides the button, so the reward can't be
    // claimed twice.
    Settings().SetInt(keys::AchievementClaim(item.number), 1);
    ShowState(item);
    SceneObject& row = RowOf(item);
    row.Find("Trophy").Play("Won");
    coinFlyIn = FlyIn::Coins(item.Coins).Grant(object, row, wiring.CoinCountLab);
    // The second argument follows the reward up to 5: 3 diamonds give 3, and 20 give 5.
    FlyIn::Diamonds(item.Diamond, std::min(item.Diamond, 5)).Grant(object, row, wiring.DiamondCountLab);
}

void AchmtScreen::BackCall() {
    PlayTapSound();
    ReplaceScene("MainScreen");
}

} // namespace brimvalo
