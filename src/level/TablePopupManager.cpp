/*
 * Shows a kitchen's pop-ups one at a time and stops the clock behind them. They go up through
 * PauseBehind, which records the pop-up in `shown` and sets the time scale to 0; Resume and Leave
 * set it back to 1. OnFrame picks up flags left in global state after a shop visit or an ad, and
 * acts on them according to what is shown.
 */
#include "level/TablePopupManager.h"

#include "core/AdManager.h"
#include "core/GlobalManager.h"
#include "core/Keys.h"
#include "core/Lives.h"
#include "core/SceneFadeTransition.h"
#include "core/SoundManager.h"
#include "core/Wallet.h"

namespace brimvalo {

void TablePopupManager::OnFrame() {
    // The exchange clears the flag as it reads it, so one return from the shop is handled once.
    if (std::exchange(GlobalManager::SHOPRETURN, false)) {
        wiring.panel.ShowStocks();
        if (std::exchange(CSTLEFTFLAG, false)) ShowSecondChance();
        // Comes after the second chance, since a pop-up put up there must keep the game paused.
        if (!shown) Resume();
    }
    // The test of `shown` comes first, so the flag stays set until the level-complete pop-up is
    // up.
    if (shown == &wiring.LComp && std::exchange(GlobalManager::CHECKREWARD, false)) DoubleReward();
}

void TablePopupManager::HideShown() {
    if (shown) std::exchange(shown, nullptr)->Hide();
}

void TablePopupManager::PauseBehind(const Popup& popup) {
    // Must come before `shown` is overwritten, or the old pop-up would stay on screen with nothing
    // left to hide it.
    HideShown();
    shown = &popup;
    popup.root->SetActive(true);
    Time().timeScale = 0;
}

void TablePopupManager::Show(const Popup& popup, std::initializer_list<Entry> entries) {
    PauseBehind(popup);
    popup.Open();
    for (const auto& [child, state] : entries)
        popup.Find(child).Play(state);
}

void TablePopupManager::Resume() {
    if (IsLeavingScene()) return;
    HideShown();
    Time().timeScale = 1;
}

void TablePopupManager::ShowTarget(const JobDesign& job) {
    PauseBehind(wiring.Target);
    PlayEffect("Sounds/EntrySFX");
    wiring.panel.SetTarget(job, *wiring.Target.panel);
    wiring.Target.panel->Play("UI_Popup");
}

void TablePopupManager::BackBtn() {
    PlayTapSound();
    Show(wiring.Pause, {{"PExit", "UI_PBtnS2In"}, {"PContinue", "UI_PBtnS2In"}});
    wiring.toggles.PopIn();
}

void TablePopupManager::PausePopExitBtn() {
    PlayTapSound();
    Show(wiring.Exit, {{"EYes", "UI_PBtnS2In"}, {"ENo", "UI_PBtnS2In"}});
}

void TablePopupManager::ShowLevelComplete(int stars, int coins) {
    standing = Standing::Decided;
    coinsWon = coins;
    Credit(keys::Coins, coins);
    // Each star pays one diamond.
    Credit(keys::Diamonds, stars);
    const Popup& popup = wiring.LComp;
    PauseBehind(popup);
    PlayEffect("Sounds/GameWon");
    // The stars start out lit, so those not earned are taken away: one star loses the second and
    // third, two stars only the third.
    const auto withhold = [&popup](const char* path, const char* emptySprite) {
        SceneObject& star = popup.Find(path);
        star.SetSprite(emptySprite);
        star.Children().front()->SetActive(false);
    };
    if (stars < 2) withhold("Bat/BStar2", "UI_Sheet_80");
    if (stars < 3) withhold("Bat/BWingR/BStar3", "UI_Sheet_81");
    popup.Find("Rewards/DiamondS/DiamondText").SetText(stars);
    popup.Find("Rewards/CoinS/CoinText").SetText(coins);
    popup.backdrop->Play("UI_PopBG");
    popup.panel->Play("UI_Popup");
    popup.Find("Rewards").Play("LC_RewardsIn");
    popup.Find("LCDoubleReward").Play("UI_PBtnS1In");
    popup.Find("LCNext").Play("UI_PBtnS1In");
}

void TablePopupManager::LCompReward() {
    if (!IsLeavingScene()) AdManager::instance->ShowRewardAd(1);
}

void TablePopupManager::DoubleReward() {
    // Pays the same sum again before doubling the figure: after a win of 120, the wallet gets
    // another 120 and the text reads 240.
    Credit(keys::Coins, coinsWon);
    coinsWon *= 2;
    wiring.LComp.Find("CoinText").SetText(coinsWon);
    wiring.LComp.Find("LCDoubleReward").SetActive(false);
    wiring.LComp.Find("LCNext").position.x = 0;
}

void TablePopupManager::ExitPopYesBtn() {
    // Leave has this check too, but by then a second tap during the scene change would have cost
    // another life.
    if (IsLeavingScene()) return;
    Lives::Spend();
    Leave();
}

void TablePopupManager::Leave() {
    if (IsLeavingScene()) return;
    standing = Standing::Decided;
    PlayTapSound();
    // Undoes the pause here, as this way out doesn't pass through Resume.
    Time().timeScale = 1;
    ReplaceScene("SubLevelScreen");
}

} // namespace brimvalo
