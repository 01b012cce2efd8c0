/*
 * Drives the daily reward from the title screen's badge to the claim itself, by taps, stored
 * values and a clock that can be moved. Opening MainScreen compares the stored claim date with
 * today and settles REWARDACTIVE and REWARD_DAY; tapping the due tile then pays and moves
 * REWARD_DAY on. So after a change of day, MainScreen has to be opened before the next claim. The
 * expected sums rest on a new game's stock of 100 coins, 5 diamonds and 3 of each booster.
 */
#include "screens/ScreenTest.h"

namespace brimvalo {

class DailyRewardsTest : public ScreenTest {
protected:
    static constexpr double Day = 24 * 60 * 60;

    // Leaves REWARDACTIVE at 0, so a 1 found after opening MainScreen was set by that screen.
    void StoreClaim(int year, int month, int day, int nextStreakDay) {
        Store("REWARD_Y", year);
        Store("REWARD_M", month);
        Store("REWARD_D", day);
        Store("REWARD_DAY", nextStreakDay);
        Store("REWARDACTIVE", 0);
    }

    static std::string Tile(int day) { return fmt::format("DRewardItems_{}", day - 1); }
};

TEST_F(DailyRewardsTest, AWeekPaysTheTableAndStartsOver) {
    // Coins, diamonds and the three boosters after each day.
    const std::array<int, 5> totals[]{{200, 5, 3, 3, 3},   {200, 10, 3, 3, 3}, {500, 10, 5, 3, 3},
                                      {500, 18, 5, 3, 5},  {900, 18, 5, 5, 5}, {1400, 28, 5, 5, 5},
                                      {2150, 43, 7, 7, 7}, {2250, 43, 7, 7, 7}};
    const char* const keys[]{"COINCOUNT", "DIAMONDCOUNT", "BOOSTER1", "BOOSTER2", "BOOSTER3"};
    const char* const labels[]{"CPanel/CText", "DText", "B1Text", "B2Text", "B3Text"};
    for (int claim = 0; const auto& total : totals) {
        // Claims 1 to 7 are days 1 to 7; for the eighth, claim++ yields 7, and 7 % 7 + 1 is day 1
        // again.
        const int day = claim++ % 7 + 1;
        SCOPED_TRACE(claim);
        Visit("MainScreen");
        Press("DReward");
        // The next day's tile must pay nothing and leave today's reward waiting.
        Tap(Tile(day % 7 + 1));
        EXPECT_EQ(Text("TapToCollect"), "Tap to collect the rewards");
        Tap(Tile(day));
        // A second tap must not pay again.
        Tap(Tile(day));
        Wait(2);
        for (int kind = 0; kind < 5; ++kind) {
            EXPECT_EQ(Stored(keys[kind]), total[kind]);
            EXPECT_EQ(Text(labels[kind]), std::to_string(total[kind]));
        }
        Driver().MoveClock(Day);
    }
    // These count what was gained, without the starting stock: 2250 - 100 coins and 43 - 5
    // diamonds.
    EXPECT_EQ(Stored("ACHMT_COUNT2"), 2150);
    EXPECT_EQ(Stored("ACHMT_COUNT3"), 38);
}

TEST_F(DailyRewardsTest, AClaimIsStoredWholeBeforeItsLabelsMove) {
    Store("REWARD_DAY", 7);
    Visit("DailyReward");
    Tap(Tile(7));
    // The label still shows the old sum, yet after the restart 100 + 750 coins are stored, so the
    // claim can't wait for the label to finish counting.
    EXPECT_EQ(Text("CPanel/CText"), "100");
    Restart();
    EXPECT_EQ(Stored("COINCOUNT"), 850);
    EXPECT_EQ(Stored("DIAMONDCOUNT"), 20);
    EXPECT_EQ(Stored("BOOSTER3"), 5);

    Visit("MainScreen");
    Press("DReward");
    EXPECT_EQ(Text("TapToCollect"), "Rewards already claimed");
    EXPECT_EQ(Sprite(Tile(7)), "Achievements_19");
    EXPECT_EQ(State(Tile(7) + "/Daily_Tick"), "DR_ClaimedB");
    Press("CloseTrigger");
    EXPECT_EQ(SceneName(), "MainScreen");
}

TEST_F(DailyRewardsTest, TheHintStandsMidwayBetweenTheYardsPumpkins) {
    // The facing sides of the two pumpkins at the foot of the night's land, in its drawing: each pumpkin's body is 31
    // units to a side and its outline 1.75, scaled 0.9 on the left and 0.85 on the right.
    constexpr float LeftPumpkin = -330 + 0.9f * 32.75f, RightPumpkin = 250 - 0.85f * 32.75f;
    for (const WindowSize size : {WindowSize{1024, 768}, {1920, 1080}, {2340, 1080}}) {
        options.size = size;
        StartAfresh();
        const auto expectMidway = [&] {
            const Transform land = Object("Night/Entry_Land").ToPixels();
            const Rect hint = Pixels("TapToCollect");
            // Compares the gap on the left with the one on the right. Moving the hint by 1 pixel
            // changes their difference by 2, so it may stand up to 2 pixels off the middle.
            EXPECT_NEAR(hint.min.x - land(Vec2{LeftPumpkin, 0}).x, land(Vec2{RightPumpkin, 0}).x - hint.max.x, 4)
                << Text("TapToCollect") << " at " << size.width;
        };
        Visit("DailyReward");
        expectMidway();
        Tap(Tile(1));
        expectMidway();
        Visit("DailyReward");
        expectMidway();
    }
}

TEST_F(DailyRewardsTest, TheTitleRearmsByCalendarDay) {
    struct Case {
        const char* what;
        int year, month, day;
        bool ready;
        int streakDay;
    };
    // One minute past midnight, so a claim made late yesterday is only minutes old and still
    // counts as a day ago.
    options.now = "2027-03-01T00:01:00";
    // 31 February must count as the day before 1 March: carried over to 3 March, it would lie
    // ahead of today and leave nothing to claim.
    for (const Case& test : {Case{"today", 2027, 3, 1, false, 4},
                             {"yesterday", 2027, 2, 28, true, 4},
                             {"a day missed", 2027, 2, 27, true, 1},
                             {"clock set back", 2027, 3, 3, false, 4},
                             {"31 February", 2027, 2, 31, true, 4},
                             {"no date at all", -5, 0, 0, true, 1}}) {
        SCOPED_TRACE(test.what);
        StoreClaim(test.year, test.month, test.day, 4);
        Open("MainScreen");
        EXPECT_EQ(Shown("DReward/Badge"), test.ready);
        EXPECT_EQ(Stored("REWARDACTIVE"), test.ready);
        EXPECT_EQ(Stored("REWARD_DAY"), test.streakDay);
        EXPECT_EQ(Stored("REWARD_D"), test.day);
    }
}

TEST_F(DailyRewardsTest, AClaimFarInTheFutureCostsOnlyToday) {
    // Such a date works as if the claim had been made today: nothing now, and tomorrow day 4 with
    // the streak unbroken.
    StoreClaim(99999, 99, 99, 4);
    Open("MainScreen");
    EXPECT_FALSE(Shown("DReward/Badge"));
    Driver().MoveClock(Day);
    Open("MainScreen");
    EXPECT_TRUE(Shown("DReward/Badge"));
    EXPECT_EQ(Stored("REWARD_DAY"), 4);
}

TEST_F(DailyRewardsTest, AnImpossibleStreakDayCanStillBeClaimed) {
    // Pairs of the stored day and the day it is claimed as. Claiming 99 as day 7 moves on to 7 % 7
    // + 1 = 1, and claiming -3 as day 1 moves on to 2.
    for (const auto& [stored, today] : {std::pair{99, 7}, {0, 7}, {-3, 1}}) {
        Store("REWARD_DAY", stored);
        // Set for each pair, as the claim before has used it up.
        Store("REWARDACTIVE", 1);
        Visit("DailyReward");
        Tap(Tile(today));
        EXPECT_EQ(Stored("REWARD_DAY"), today % 7 + 1) << stored;
    }
}

} // namespace brimvalo
