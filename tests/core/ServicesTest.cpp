/*
 * Runs the shared services inside a whole game: reward ads, the leaderboard and the loading cover.
 * Tests call a service through its static instance, let game time pass, and read the outcome from
 * the objects on screen, the global reward flag or what the driver recorded.
 */
#include "core/AdManager.h"
#include "core/GlobalManager.h"
#include "core/LeaderboardManager.h"
#include "core/LoaderManager.h"
#include "core/SceneFadeTransition.h"
#include "support/GameTest.h"

namespace brimvalo {
namespace {

class ServicesTest : public GameTest {
protected:
    // The second lets the screen settle before a service is used. It also counts towards the ad's
    // retry time below.
    void OpenAScreen() {
        Open("MainLevelScreen");
        Wait(1);
    }
};

TEST_F(ServicesTest, AnAdHoldsTheGameAndPaysOnlyWhenWatchedToTheEnd) {
    OpenAScreen();
    AdManager::instance->ShowRewardAd(1);
    Wait(2);
    Tap("AdClose");
    Wait(1);
    EXPECT_FALSE(Exists("AdClose"));
    EXPECT_FALSE(GlobalManager::CHECKREWARD);

    // Empties the record, so that the last check hears only what this ad causes.
    TakeSounds();
    AdManager::instance->ShowRewardAd(1);
    ReplaceScene("MainScreen");
    Wait(4.9f);
    // The scene asked for above has to wait until the ad is over.
    EXPECT_EQ(SceneName(), "MainLevelScreen");
    EXPECT_FALSE(GlobalManager::CHECKREWARD);
    Wait(0.2f);
    EXPECT_TRUE(GlobalManager::CHECKREWARD);
    EXPECT_FALSE(Exists("AdClose"));
    EXPECT_TRUE(TakeSounds().empty()) << "an ad leaves the music alone";
}

// A second tap on the button that asked for the ad lands on its picture as that pops in.
TEST_F(ServicesTest, ATapAsTheAdComesInOpensNoLink) {
    OpenAScreen();
    AdManager::instance->ShowRewardAd(1);
    WaitUntil([&] { return Exists("AdPicture"); }, 1);
    // Taps the bare pixels at once, while the picture is still popping in.
    Driver().Tap(Pixels("AdPicture").Centre());
    EXPECT_TRUE(Driver().system.openedUrls.empty());
    Tap("AdPicture");
    EXPECT_EQ(Driver().system.openedUrls.size(), 1u);
}

TEST_F(ServicesTest, AnAdThatASceneChangeSweepsAsideDoesNotBlockTheNext) {
    OpenAScreen();
    AdManager::instance->ShowRewardAd(1);
    // Opening the screen again removes the running ad, whose end therefore never comes.
    OpenAScreen();
    EXPECT_FALSE(Exists("AdClose"));
    AdManager::instance->ShowRewardAd(1);
    Wait(5.1f);
    EXPECT_TRUE(GlobalManager::CHECKREWARD);
}

TEST_F(ServicesTest, AnAdThatFailedToLoadIsExcusedAndTriedAgain) {
    options.ads = false;
    OpenAScreen();
    Driver().system.ads = true;
    // Ads would load from here on, but the retry counts game time, so these 20 paused seconds
    // bring none.
    Driver().game->clock.timeScale = 0;
    Wait(20);
    AdManager::instance->ShowRewardAd(2);
    EXPECT_EQ(Text("MsgTitle"), "No Video");
    EXPECT_EQ(Text("MsgText"), "Reward not available, Please try again later!");
    Tap("MsgOkay");
    EXPECT_NEAR(WaitUntil([&] { return !Shown("MsgOkay"); }), 0.583, 0.02) << "the box closes while paused";

    Driver().game->clock.timeScale = 1;
    // With the second from OpenAScreen, 15.2 seconds of game time have passed, enough for the
    // retry.
    Wait(14.2f);
    AdManager::instance->ShowRewardAd(2);
    Wait(0.1f);
    EXPECT_TRUE(Shown("AdClose"));
}

TEST_F(ServicesTest, TheLeaderboardNeedsASignedInPlayer) {
    Wait(0.2f);
    LeaderboardManager::instance->SubmitScoreToLeaderboard(12);
    LeaderboardManager::instance->SubmitScoreToLeaderboard(5);
    LeaderboardManager::instance->ShowLeaderboard();
    Wait(1);
    // The later, lower score of 5 doesn't replace the 12.
    EXPECT_EQ(Text("Row/Score"), "12");

    Restart();
    // Without the short wait that the first part begins with, nobody is signed in yet.
    LeaderboardManager::instance->ShowLeaderboard();
    Wait(1);
    EXPECT_EQ(Text("MsgTitle"), "Alert");
    EXPECT_FALSE(Exists("Row/Score"));
}

TEST_F(ServicesTest, TheLoaderFadesForHalfASecond) {
    OpenAScreen();
    EXPECT_FALSE(Shown("Loader"));
    LoaderManager::instance->ShowLoader();
    Wait(1);
    LoaderManager::instance->HideLoader();
    EXPECT_NEAR(WaitUntil([&] { return !Shown("Loader"); }), 0.5, 0.02);
}

} // namespace
} // namespace brimvalo
