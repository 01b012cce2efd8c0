/*
 * Runs the title screen: a check in each frame for rewards and the play tap, and handlers for its
 * buttons, pop-ups and routes. The shop steers it through global flags: SHOPENABLE keeps it
 * passive while the shop lies on top, and SHOPRETURN, set as the shop closes, makes it open the
 * free-reward pop-up. From there ShowReward asks for an ad, and a later OnFrame takes the earned
 * reward and hands it to GrantReward. Opening the settings stops game time until SettingClose
 * starts it again.
 */
#include "screens/MainScreen.h"

#include "core/CoreFunctions.h"
#include "core/LeaderboardManager.h"
#include "core/LoaderManager.h"
#include "core/PopupManager.h"
#include "core/Progress.h"
#include "core/PromoManager.h"
#include "core/SceneFadeTransition.h"
#include "core/SoundManager.h"
#include "core/Tags.h"
#include "core/Wallet.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "screens/Achievements.h"
#include "screens/DailyStreak.h"

namespace brimvalo {
namespace {

// The score is the number of won jobs, summed over the levels of all restaurants and submitted
// before the board is shown.
void ShowRanking() {
    int wonJobs = 0;
    for (int level = 1; level <= RestaurantCount * LevelsPerRestaurant; ++level)
        wonJobs += WonJobs(level);
    LeaderboardManager::instance->SubmitScoreToLeaderboard(wonJobs);
    LeaderboardManager::instance->ShowLeaderboard();
}

} // namespace

void MainScreen::OnStart() {
    LoaderManager::instance->HideLoader();
    // Picture numbers start at 1, so an unset 0 becomes 1 and the button shows "P1_Btn".
    if (GlobalManager::PROMOVAL == 0) GlobalManager::PROMOVAL = 1;
    wiring.PromoBtn.SetSprite(fmt::format("P{}_Btn", GlobalManager::PROMOVAL));
    wiring.toggles.Connect();
    wiring.Title.Play("MS_Title");
    // Rearm does two things here: it readies the next daily reward and its answer switches the
    // badge.
    wiring.DReward.Children().front()->SetActive(DailyStreak::Rearm());
    wiring.Achmt.Find("ActiveMark").SetActive(std::ranges::any_of(LoadAchievements(), &Achievement::IsClaimable));
}

void MainScreen::OnFrame() {
    if (std::exchange(GlobalManager::SHOPRETURN, false)) FreeCDOpen();
    // This must come before Take, which clears the shared reward flag; otherwise this screen would
    // swallow a reward earned in the shop.
    if (GlobalManager::SHOPENABLE) return;
    if (const FreeReward::Id earned = freeReward.Take()) GrantReward(earned);
    if (IsPlayTapped()) OnNavigateRoute(ToRestaurants);
}

// Whatever pop-up is shown has a backdrop, which counts as a control.
bool MainScreen::IsPlayTapped() const {
    return Input().Pressed() && !Input().overControl && object.scene.HitTest(Input().Position()) == &wiring.Play;
}

void MainScreen::OnNavigateRoute(Route id) {
    if (IsLeavingScene()) return;
    PlayTapSound();
    // The route is captured by value, so the callback does not depend on this call still being
    // active.
    CoreFunctions::CheckInternet([id] {
        switch (id) {
        case ToRestaurants: return ReplaceScene("MainLevelScreen");
        case ToDailyReward: return ReplaceScene("DailyReward");
        case ToAchievements: return ReplaceScene("Achievements");
        case ToShop: return OpenShop();
        }
    });
}

void MainScreen::OnButtonClick(ButtonId id) {
    if (IsLeavingScene()) return;
    if (id != TitlePicture) PlayTapSound();
    switch (id) {
    case Share: return CoreFunctions::ShareApp();
    case MoreGames: return CoreFunctions::OpenUrlFunc(CoreFunctions::MoreGamesUrl);
    case SettingsButton: return SettingOpen();
    case Rate: return CoreFunctions::OpenUrlFunc(CoreFunctions::RateUsUrl);
    case Leaderboard: return ShowRanking();
    case Promotion: return PromoManager::instance->ShowPromo();
    case TitlePicture:
        // The tag serves as a lock: taps during the one-second animation start no second TitleTap.
        if (wiring.Title.tag == Tags::Untagged) object.Start(TitleTap());
    }
}

Sequence MainScreen::TitleTap() const {
    wiring.Title.tag = Tags::InUse;
    PlayEffect("Sounds/MS_TitleVac");
    wiring.Title.Play("MS_TitleTap");
    wiring.Title.particles->Play();
    co_await Wait(1);
    wiring.Title.tag = Tags::Untagged;
}

void MainScreen::SettingOpen() const {
    wiring.SettingPop.Open();
    wiring.SettingPop.Find("SettingCloseS").Play("UI_PClose1In");
    wiring.toggles.PopIn();
    // Game time stands still while the settings are open, so whatever closes them must go through
    // SettingClose.
    Time().timeScale = 0;
}

void MainScreen::SettingClose() const {
    Time().timeScale = 1;
    wiring.SettingPop.Dismiss();
}

void MainScreen::FreeCDOpen() const {
    wiring.FreeDCPop.Open();
    wiring.FreeDCPop.Find("FreeDCCloseS").Play("UI_PClose2In");
    for (const char* offer : {"WCoins", "WDiamonds"})
        wiring.FreeDCPop.Find(offer).Play("UI_PBtnS2In");
}

void MainScreen::ShowReward(FreeReward::Id rewardID) {
    PlayTapSound();
    freeReward.Ask(rewardID);
}

// The FlyIn is used here only for its key and amount. Nothing flies; the amount is credited
// directly and a message names it.
void MainScreen::GrantReward(FreeReward::Id earned) const {
    const FlyIn reward = FreeReward::FlyInOf(earned);
    wiring.FreeDCPop.Hide();
    Credit(reward.key, reward.amount);
    ShowPopup("Rewarded", fmt::format("You have been rewarded {} {}!", reward.amount,
                                      earned == FreeReward::Coins ? "coins" : "diamonds"));
}

void MainScreen::FreeCDClose() const {
    wiring.FreeDCPop.Close();
    PlayTapSound();
}

} // namespace brimvalo
