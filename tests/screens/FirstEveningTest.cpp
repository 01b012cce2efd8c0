/*
 * Plays one long session, from the tutorial through jobs, an upgrade, an achievement, the daily
 * reward and ads to a purchase, then restarts the game on its save folder and checks that the
 * progress is still there. Reach and Follow hold each step until the expected scene has opened.
 * WinJob leaves the playing to the autoplayer and returns to the level map.
 */
#include "driver/Autoplayer.h"
#include "screens/ScreenTest.h"
#include "support/Scratch.h"
#include "tutorial/TapThrough.h"

namespace brimvalo {
namespace {

// A new player's whole round of the game. Nothing is set or opened from outside: it is all done by taps.
class FirstEveningTest : public ScreenTest {
protected:
    void Reach(const std::string& scene) {
        WaitUntil([&] { return SceneName() == scene; }, 10);
        Wait(1);
    }

    void Follow(std::string_view control, const std::string& scene) {
        Tap(control);
        Reach(scene);
    }

    void WinJob() {
        // A failed ASSERT only leaves WinJob, so callers wrap it in ASSERT_NO_FATAL_FAILURE to end
        // the test as well.
        ASSERT_EQ(Autoplay(Driver()), "won");
        Wait(5);
        Follow("LCNext", "SubLevelScreen");
    }
};

TEST_F(FirstEveningTest, EverythingIsKeptOverARestart) {
    const Scratch folder;
    options.saveFolder = folder.path;
    Reach("Tutorial");
    TapThroughTutorial(Driver());
    Reach("Table1");
    ASSERT_NO_FATAL_FAILURE(WinJob());

    Press("LevelBtn_1");
    Follow("UpgradeBtn", "UpgradeScreen");
    Press("Item_2");
    Press("Button");
    Follow("BackCall", "SubLevelScreen");

    // The first achievement asks for 25 customers.
    int level = 1;
    // Each round plays the next level, from 2 up to 5 at most, so a count that never gets there
    // ends in a failed check instead of an endless loop.
    while (Stored("ACHMT_COUNT1") < 25 && level < 5) {
        Press(fmt::format("LevelBtn_{}", ++level));
        Follow("PlayBtn", "Table1");
        ASSERT_NO_FATAL_FAILURE(WinJob());
    }
    Follow("BackCall", "MainLevelScreen");
    Follow("BackCall", "MainScreen");

    // Read before the achievement and the daily reward, which add 100 coins each.
    const int earned = Stored("COINCOUNT");
    Follow("Achmt", "Achievements");
    Press("Achmt_1/ClaimBtn");
    Follow("BackCall", "MainScreen");
    Follow("DReward", "DailyReward");
    Press("DRewardItems_0");
    Follow("CloseTrigger", "MainScreen");

    Press("OnNavigateRoute_4");
    // An ad pays 2 diamonds, so even from a new game's 5, 58 ads are enough: 5 + 58 * 2 = 121.
    for (int ad = 0; ad < 60 && Stored("DIAMONDCOUNT") < 120; ++ad) {
        WatchAd("FreeDiamond");
        Wait(2);
    }
    const int diamonds = Stored("DIAMONDCOUNT");
    Press("MakePurchase_21");
    Press("AskBtn");

    Restart();
    // The game now starts on MainScreen and not in the Tutorial, so that the tutorial is done must
    // have been saved too.
    Reach("MainScreen");
    EXPECT_EQ(Stored("ACHMT_CLAIM1"), 1);
    EXPECT_EQ(Stored("REWARDACTIVE"), 0);
    EXPECT_EQ(Stored("REWARD_DAY"), 2);
    Follow("Play", "MainLevelScreen");
    Follow("House_1", "SubLevelScreen");
    EXPECT_EQ(Text("CoinCountLab"), std::to_string(earned + 100 + 100));
    EXPECT_EQ(Text("DiamCountLab"), std::to_string(diamonds - 120));
    EXPECT_EQ(State(fmt::format("LevelBtn_{}/Pumpkin", level + 1)), "SL_PumpkinJump");
    Press("LevelBtn_1");
    EXPECT_EQ(Text("TargetTitle"), "Level 1  - 2");
    // The purchase adds five to a new game's 3.
    EXPECT_EQ(Text("BText1"), "8");
    Follow("UpgradeBtn", "UpgradeScreen");
    EXPECT_EQ(Text("UpgrdBtn_2/Price"), "250");
    Driver().FlushSave(); // Before its folder goes.
}

} // namespace
} // namespace brimvalo
