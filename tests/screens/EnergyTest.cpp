/*
 * Checks the lives on the level map: how they come back with time, and how diamonds buy them. One
 * life returns every five minutes, up to five, counted from the tick stamp in LIFE_FILL_LAST, and
 * each missing life costs 5 diamonds. Enter stores all three values before it opens the map, and
 * the tests then move the clock instead of waiting.
 */
#include "core/GlobalManager.h"
#include "screens/ScreenTest.h"

namespace brimvalo {
namespace {

class EnergyTest : public ScreenTest {
protected:
    // The refill period began that many minutes ago.
    void Enter(int lives, int diamonds, int minutes = 0) {
        constexpr std::int64_t TicksPerMinute = 600'000'000;
        Store("LIFECOUNT", lives);
        // A tick is 100 nanoseconds, and the stamp is stored as text. Negative minutes put the
        // start into the future, as if the clock had been set back since.
        Store("LIFE_FILL_LAST", std::to_string(Driver().system.LocalTicks() - minutes * TicksPerMinute));
        Store("DIAMONDCOUNT", diamonds);
        Visit("SubLevelScreen", 1);
    }
};

TEST_F(EnergyTest, ThePanelCountsDownToEachLife) {
    // Six minutes give one life and one minute of the next period; opening the map takes the timer
    // just below 04:00.
    Enter(2, 0, 6);
    EXPECT_EQ(Text("LifeCount"), "3/5");
    EXPECT_EQ(Text("LifeTimer"), "+1 In 03:59");
    EXPECT_TRUE(Shown("PlusIcon"));

    // The minute already gone and these nine make two more periods, which fill the last two lives.
    // The stamp then becomes 0, as no period is running.
    Driver().MoveClock(9 * 60);
    Wait(0.1f);
    EXPECT_EQ(Text("LifeCount"), "5/5");
    EXPECT_EQ(StoredText("LIFE_FILL_LAST"), "0");
    EXPECT_FALSE(Shown("LifeTimerPan"));
    EXPECT_FALSE(Shown("PlusIcon"));
    Press("LifeCountPan");
    EXPECT_EQ(Text("MsgTitle"), "Energy Full");
    EXPECT_FALSE(Shown("EnrgyPopCanvas"));
}

TEST_F(EnergyTest, ImpossibleLivesAndAClockSetBackLockNobodyOut) {
    Enter(99, 0);
    EXPECT_EQ(Text("LifeCount"), "5/5");
    // The period starts ten hours ahead, yet a life must come after five minutes.
    Enter(-7, 0, -600);
    EXPECT_EQ(Text("LifeCount"), "0/5");
    Driver().MoveClock(5 * 60);
    Wait(0.1f);
    EXPECT_EQ(Text("LifeCount"), "1/5");
}

TEST_F(EnergyTest, WithoutALifeALevelOffersEnergyAtAFallingPrice) {
    Enter(0, 30);
    Tap("LevelBtn_1");
    Wait(0.6f);
    EXPECT_FALSE(Shown("TargetPopCanvas"));
    EXPECT_EQ(Text("EButton1/Text"), "25");
    Driver().MoveClock(5 * 60);
    Wait(0.1f);
    EXPECT_EQ(Text("EButton1/Text"), "20");

    // Buying a single life must not restart the running period. It leaves 25 diamonds, and the
    // three lives still missing then cost 15.
    const std::string period = StoredText("LIFE_FILL_LAST");
    Tap("PurchaseEnergy_1");
    EXPECT_EQ(Stored("LIFECOUNT"), 2);
    EXPECT_EQ(StoredText("LIFE_FILL_LAST"), period);
    Tap("EButton1");
    Wait(0.7f);
    EXPECT_EQ(Text("LifeCount"), "5/5");
    EXPECT_EQ(Text("DiamCountLab"), "10");
    EXPECT_FALSE(Shown("EnrgyPopCanvas"));
}

TEST_F(EnergyTest, TheLastLifeIsPaidForOnceAndOnlyIfItIsMissing) {
    for (const bool cameBack : {false, true}) {
        Enter(4, 10);
        Press("LifeCountPan");
        EXPECT_FALSE(Shown("EDoubleBtn"));
        // The life falls due while the pop-up is open, so the purchase must count the lives again
        // before it charges.
        if (cameBack) Driver().MoveClock(5 * 60);
        Tap("ESingleBtn");
        Tap("ESingleBtn");
        Wait(0.7f);
        EXPECT_EQ(Stored("LIFECOUNT"), 5);
        EXPECT_EQ(Stored("DIAMONDCOUNT"), cameBack ? 10 : 5);
        EXPECT_FALSE(Shown("EnrgyPopCanvas"));
    }
}

TEST_F(EnergyTest, ADismissedPopupSellsNothing) {
    Enter(1, 20);
    Press("LifeCountPan");
    Tap("EnergyCloseS");
    // Four lives cost exactly the 20 diamonds in hand, so a lack of them can't be what stops the
    // sale.
    Tap("EButton1");
    EXPECT_EQ(Stored("DIAMONDCOUNT"), 20);
}

TEST_F(EnergyTest, ExactlyEnoughBuysAndTooFewOpenTheShop) {
    for (const int diamonds : {20, 19}) {
        Enter(1, diamonds);
        Press("LifeCountPan");
        Tap("EButton1");
        EXPECT_EQ(Stored("LIFECOUNT"), diamonds == 20 ? 5 : 1);
        EXPECT_EQ(Stored("DIAMONDCOUNT"), diamonds == 20 ? 0 : 19);
        EXPECT_EQ(GlobalManager::SHOPENABLE, diamonds == 19);
    }
}

} // namespace
} // namespace brimvalo
