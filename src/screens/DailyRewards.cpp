/*
 * Shows the reward tiles of the daily streak and pays today's when it is tapped. SetupRewardData
 * draws the balances and marks the days already claimed. CollectReward ignores a tap on another
 * day's tile or a second one on today's; otherwise it records the claim, changes the tile and
 * grants coins, diamonds and boosters. Which day it is and whether it is claimed comes from
 * DailyStreak.
 */
#include "screens/DailyRewards.h"

#include "core/Progress.h"
#include "core/SceneFadeTransition.h"
#include "core/SoundManager.h"
#include "core/Wallet.h"
#include "screens/FlyIn.h"

namespace brimvalo {
namespace {

constexpr int CoinsAchievement = 2, DiamondsAchievement = 3;
constexpr Color TodayOutline = Rgb(0x005e03);

} // namespace

void DailyRewards::SetupRewardData() {
    wiring.CText.SetText(Balance(keys::Coins));
    wiring.DText.SetText(Balance(keys::Diamonds));
    for (int booster = SuperCooker; booster <= InstantCooker; ++booster)
        wiring.BText[booster - 1]->SetText(Balance(keys::Booster(booster)));

    const int today = DailyStreak::Today();
    const bool claimed = DailyStreak::IsClaimed();
    SceneObject& tile = *wiring.DRewardItems[today - 1];
    tile.SetSprite(today == DailyStreak::Days ? "Achievements_19" : "Achievements_9");
    tile.Find("CText").label->style.outline = TodayOutline;
    if (!claimed) tile.Play("DR_Waiting");
    wiring.TapToCollect.SetText(claimed ? "Rewards already claimed" : "Tap to collect the rewards");
    // `claimed` adds 1 when true, so today's tile is included: on day 4 this marks days 1 to 3, or
    // 1 to 4 after the claim.
    for (int day = 1; day < today + claimed; ++day)
        ShowClaimed(day, "DR_ClaimedB");
}

void DailyRewards::CollectReward(int dayCnt) {
    const int today = DailyStreak::Today();
    // `dayCnt` counts from 0 and `today` from 1, so index 3 is the tile of day 4.
    if (dayCnt + 1 != today || DailyStreak::IsClaimed()) return;
    PlayTapSound();
    // Recorded before anything is paid, so a further tap stops at the check above.
    DailyStreak::Claim();
    SceneObject& tile = *wiring.DRewardItems[dayCnt];
    tile.Play("DR_Collected");
    // Plays the entrance of the claimed look, whereas SetupRewardData uses "DR_ClaimedB" for days
    // that were claimed before.
    ShowClaimed(today, "DR_ClaimedBIn");
    wiring.TapToCollect.SetText("Rewards claimed");

    const auto& [coins, diamonds, boosters] = DailyStreak::Reward[dayCnt];
    if (coins > 0) {
        CountForAchievements({CoinsAchievement}, coins);
        FlyIn::Coins(coins).Grant(object, tile, wiring.CText);
    }
    if (diamonds > 0) {
        CountForAchievements({DiamondsAchievement}, diamonds);
        // A multiple of 5 passes 5 and anything else 4: 10 diamonds give 5, and 8 give 4.
        FlyIn::Diamonds(diamonds, diamonds % 5 == 0 ? 5 : 4).Grant(object, tile, wiring.DText);
    }
    // Amounts are stored by booster number less 1, and an amount of 0 grants nothing.
    for (int booster = SuperCooker; booster <= InstantCooker; ++booster)
        if (const int amount = boosters[booster - 1])
            FlyIn::Boosters(booster, amount).Grant(object, tile, *wiring.BText[booster - 1]);
}

void DailyRewards::ShowClaimed(int day, std::string_view state) const {
    for (const int part : {2, 3})
        wiring.DRewardItems[day - 1]->Children()[part]->Play(state);
}

void DailyRewards::CloseTrigger() {
    PlayTapSound();
    ReplaceScene("MainScreen");
}

} // namespace brimvalo
