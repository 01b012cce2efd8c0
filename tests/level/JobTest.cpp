/*
 * Checks a job from its target pop-up to its end: what the pop-up says, what a win stores and
 * pays, and what pausing and quitting do. Results are read both from the labels on screen and from
 * the saved values, which start at 100 coins, 5 diamonds and 5 lives. The last tests set two
 * events within a frame or a fraction of a second of each other, by waiting for a reading of the
 * clock and then a little longer, so they depend on the exact durations in the game.
 */
#include "LevelTest.h"
#include "level/TopPanelManager.h"

namespace brimvalo {
namespace {

using JobTest = LevelTest;

TEST_F(JobTest, TheTargetPopupSpellsOutTheJob) {
    struct Case {
        int level, job;
        const char *amountLabel, *amount, *textLabel, *text, *sign;
    };
    // Jobs with an amount alone use the T1 labels; those that also have a rule use the T2 labels
    // and put a sign on the top panel.
    for (const Case& c : {
             Case{1, 1, "TargetT1Icon2/Text", "30", "TargetT1Text", "Coins you need to earn", ""},
             Case{6, 1, "TargetT1Icon2/Text", "14", "TargetT1Text", "Dishes you need to serve", ""},
             Case{7, 1, "TargetT1Icon2/Text", "20", "TargetT1Text", "Likes you need to earn", ""},
             Case{7, 3, "TargetT2Icon1/Text", "200", "TargetT2Text2", "No Customer should leave", "UI_Sheet_98"},
             Case{9, 3, "TargetT2Icon1/Text", "360", "TargetT2Text2", "No food should get burnt", "UI_Sheet_112"},
         }) {
        SCOPED_TRACE(c.text);
        // Open and not Play, which would return after the pop-up has closed.
        Open("Table1", 1, c.level, c.job);
        EXPECT_TRUE(Paused() && Shown(c.textLabel));
        EXPECT_EQ(Text(c.amountLabel), c.amount);
        EXPECT_EQ(Text(c.textLabel), c.text);
        EXPECT_EQ(Sprite("TopPanel/Target"), c.sign);
    }
}

TEST_F(JobTest, TheTargetPopupHasRoomForTwoRules) {
    Open("Table1", 1, 7, 3);
    EXPECT_FALSE(Shown("TargetPanel/TargetT2/TargetT2Text3"));
    // No job has two rules yet, so the test makes one up.
    TopPanelManager::instance->SetTarget({.type = TargetTypes::GarbageOvercook}, Object("TargetPanel"));
    EXPECT_TRUE(Shown("TargetT2Text3"));
    EXPECT_EQ(Text("TargetT2Text2"), "Don't throw any food in dustbin");
    EXPECT_EQ(Text("TargetT2Text3"), "No food should get burnt");
    EXPECT_EQ(Sprite("TargetT2Icon2"), "UI_BTarget26");
    // Two rules together have a sign of their own, neither the 98 of a lost customer nor the 112
    // of burnt food.
    EXPECT_EQ(Sprite("TopPanel/Target"), "UI_Sheet_121");
}

TEST_F(JobTest, ATapClosesTheTargetPopupWhoseTimeoutThenCannotEndAPause) {
    Store("ACTIVEBOOSTER_3", 1);
    Open("Table1", 1, 9, 1);
    EXPECT_EQ(Sprite("Booster1"), "PA_TP_Booster_3");
    EXPECT_FALSE(Shown("Booster2") || Shown("CustPanel"));
    Wait(1);
    // The clock still shows its full 90 after a second, because the open pop-up pauses the game.
    EXPECT_EQ(Text("TimeCount"), "90");

    Tap("TargetPanel");
    EXPECT_FALSE(Paused() || Shown("TargetPanel"));
    Wait(1);
    Tap("BackBtn");
    // Outlasts the time after which the pop-up would have closed by itself. Were that timeout
    // still pending, it would end this pause and the clock would drop below 89.
    Wait(5);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Text("TimeCount"), "89");
}

TEST_F(JobTest, AWinIsStoredAndPaidAtOnceAndItsButtonOnlyMovesOn) {
    // The second round keeps the save of the first, so wins, coins and diamonds add up: 5 + 3
    // diamonds after one win, 5 + 6 after two.
    for (const int wins : {1, 2}) {
        const int coinsBefore = Stored("COINCOUNT");
        Play(1, 1);
        int coins = 0;
        for (const auto& order : ServeAt(1)) {
            // Each customer adds 2 coins to the price of the dishes, so toast with coffee brings 2
            // + 5 + 6 = 13.
            coins += 2;
            for (const auto& dish : order)
                coins += dish == "T1_CustItem1" ? 5 : 6;
        }
        ASSERT_TRUE(Shown("LComp"));
        EXPECT_EQ(Text("LComp/Rewards/CoinS/CoinText"), std::to_string(coins));
        EXPECT_EQ(Stored("STAR_COUNT_1"), wins);
        EXPECT_EQ(Stored("LEVEL_LOCK_2"), 1);
        EXPECT_EQ(Achievement(8), 1);
        EXPECT_EQ(Achievement(47), 6 * wins);
        const auto expectPaid = [&] {
            EXPECT_EQ(Stored("COINCOUNT"), coinsBefore + coins);
            EXPECT_EQ(Achievement(9), Stored("COINCOUNT") - 100);
            EXPECT_EQ(Stored("DIAMONDCOUNT"), 5 + 3 * wins);
            EXPECT_EQ(Stored("LIFECOUNT"), 5);
        };
        // Checked as the pop-up shows and again on the level map: the payment may not wait for the
        // button, and a double tap on it may not pay again.
        expectPaid();
        Tap("LCNext");
        Tap("LCNext");
        WaitForLevelMap();
        expectPaid();
    }
}

TEST_F(JobTest, ALevelNeverCountsMoreThanThreeWins) {
    Store("STAR_COUNT_1", 3);
    Play(1, 1);
    ServeAt(1);
    ASSERT_TRUE(Shown("LComp"));
    EXPECT_EQ(Stored("STAR_COUNT_1"), 3);
}

TEST_F(JobTest, PatienceDecidesTheStarsAndTheBonus) {
    // The same seed orders the same dishes, so the coins differ by the bonus alone.
    int withoutBonus = 0;
    // The round without a bonus has to come first, since the others are measured against its
    // coins. With 10 customers they would have to bring 20 and 30 coins more.
    for (const auto& [patience, stars, bonus] : {std::tuple{0.48f, 1, 0}, {0.6f, 2, 2}, {0.8f, 3, 3}}) {
        StartAfresh();
        Play(8, 2);
        // ServeAt taps in the first frame in which a bar is down to this value, so the customers
        // are served with nearly the same patience.
        const int customers = static_cast<int>(ServeAt(patience).size());
        ASSERT_TRUE(Shown("LComp"));
        EXPECT_EQ(Text("DiamondText"), std::to_string(stars));
        EXPECT_EQ(Shown("BStar2/Star"), stars >= 2);
        EXPECT_EQ(Shown("BStar3/Star"), stars == 3);
        if (bonus == 0) withoutBonus = std::stoi(Text("CoinText"));
        EXPECT_EQ(std::stoi(Text("CoinText")), withoutBonus + bonus * customers);
    }
}

TEST_F(JobTest, AQuickServeEarnsTwoLikesAndASlowOneOne) {
    Play(7, 1);
    // 0.55 and 0.45 lie on either side of the limit between two likes and one, which makes 2 and
    // then 2 + 1 = 3 of 20, a bar at 0.15.
    ServeAt(0.55f, 1);
    EXPECT_TRUE(Shown("PA_CustPop1/Likes"));
    Wait(1);
    EXPECT_EQ(Text("ProgCountText"), "2/20");
    ServeAt(0.45f, 1);
    Wait(1);
    EXPECT_EQ(Text("ProgCountText"), "3/20");
    EXPECT_FLOAT_EQ(Fill("LevelProgBar"), 0.15f);
}

TEST_F(JobTest, AnAdDoublesTheCoinsOnce) {
    Play(1, 1);
    ServeAt(1);
    const int coins = std::stoi(Text("CoinText"));
    WatchAd("LCDoubleReward");
    EXPECT_EQ(Text("CoinText"), std::to_string(2 * coins));
    EXPECT_FALSE(Shown("LCDoubleReward"));
    EXPECT_EQ(Stored("COINCOUNT"), 100 + 2 * coins);
    Tap("LCNext");
    EXPECT_EQ(Stored("COINCOUNT"), 100 + 2 * coins);
    // The ad doubles the coins but not the diamonds: 5 + 3.
    EXPECT_EQ(Stored("DIAMONDCOUNT"), 8);
}

TEST_F(JobTest, PausingStopsTheGameAndQuittingCostsOneLife) {
    Play(4, 1);
    Wait(8);
    Tap("BackBtn");
    const float patience = Patience(1);
    Wait(5);
    Tap("MusicTgl");
    EXPECT_EQ(Stored("MUSICFLAG"), 0);
    Tap("PExit");
    // Exactly equal, though five seconds and two pop-ups have passed since the first reading.
    EXPECT_EQ(Patience(1), patience);
    Tap("ENo");
    EXPECT_FALSE(Paused() || Shown("Pause") || Shown("Exit"));

    Tap("BackBtn");
    Tap("PExit");
    Tap("EYes");
    // A second tap on the same button may not cost a second life.
    Tap("EYes");
    WaitForLevelMap();
    EXPECT_EQ(Stored("LIFECOUNT"), 4);
    EXPECT_EQ(Stored("COINCOUNT"), 100);
}

TEST_F(JobTest, QuittingFirstGivesBackTheLivesThatAreDue) {
    const auto quitWithTwoLives = [&](const std::string& periodStart) {
        Play(1, 1);
        Store("LIFECOUNT", 2);
        Store("LIFE_FILL_LAST", periodStart);
        Wait(0.5f);
        for (const char* button : {"BackBtn", "PExit", "EYes"})
            Tap(button);
        WaitForLevelMap();
    };
    constexpr std::int64_t Minute = 600'000'000;
    // The ticks are tenths of a microsecond. Twelve minutes hold two periods of five, so two lives
    // are due: 2 + 2 - 1 = 3, and the two minutes left over still count towards the next life.
    const std::int64_t start = Driver().system.LocalTicks() - 12 * Minute;
    quitWithTwoLives(std::to_string(start));
    EXPECT_EQ(Stored("LIFECOUNT"), 3);
    EXPECT_EQ(StoredText("LIFE_FILL_LAST"), std::to_string(start + 10 * Minute));

    // A time that cannot be read fills the lives up to 5 before the quit takes one. In the
    // opposite order 5 would remain.
    quitWithTwoLives("no number");
    EXPECT_EQ(Stored("LIFECOUNT"), 4);
    // start + 12 minutes is the moment at which the test read the clock, so the period has begun
    // anew since then.
    EXPECT_GT(std::stoll(StoredText("LIFE_FILL_LAST")), start + 12 * Minute);
}

TEST_F(JobTest, AnOfferMadeInTheFrameOfAPauseTakesItsPlace) {
    Play(6, 1);
    WaitUntil([&] { return Text("TimeCount") == "1"; });
    // Ends two frames before the clock runs out, so that the tap on BackBtn and the end of the
    // time fall together.
    Wait(1 - 2 * FrameSeconds);
    TakeSounds();
    Tap("BackBtn");
    // Two sounds mean that the pause and the offer both opened. Without that the checks below
    // would prove nothing about their meeting.
    ASSERT_EQ(TimesPlayed("Sounds/ZoomInSFX"), 2);
    EXPECT_TRUE(Shown("CustLeft") && Paused());
    EXPECT_FALSE(Shown("Pause"));
}

TEST_F(JobTest, TheTimerCannotWinAJobThatWasJustQuit) {
    Play(6, 1);
    // The target is 14 dishes and nobody orders fewer than one, so 14 customers are enough.
    ServeAt(1, 14);
    WaitUntil([&] { return Text("TimeCount") == "1"; });
    ASSERT_EQ(Fill("LevelProgBar"), 1);
    // Leaves about 0.2 seconds on the clock, which then runs out while the game is on its way to
    // the level map.
    Wait(0.8f);
    Tap("BackBtn");
    Tap("PExit");
    Tap("EYes");
    WaitForLevelMap();
    EXPECT_EQ(Stored("STAR_COUNT_6"), 0);
}

TEST_F(JobTest, ABurnCannotPauseAJobThatIsWon) {
    Store("ACTIVEBOOSTER_2", 1);
    Store("ACTIVEBOOSTER_3", 1); // Toast burns five seconds after it goes in.
    Play(9, 3);
    ServeAt(1, 15);
    WaitUntil([&] { return Text("TimeCount") == "5"; });
    // The clock has 4.8 seconds left and the toast burns in 5, so the burn comes about 0.2 seconds
    // after the win.
    Wait(0.2f);
    Tap("Bread");
    WaitUntil([&] { return Paused(); });
    ASSERT_TRUE(Shown("LComp"));
    Tap("LCNext");
    WaitForLevelMap();
    // The burn was counted, so it did take place, yet it set no upgrade flag.
    EXPECT_EQ(Achievement(11), 1);
    EXPECT_EQ(Stored("TIMETOUPGRADEFLAG"), 0);
}

} // namespace
} // namespace brimvalo
