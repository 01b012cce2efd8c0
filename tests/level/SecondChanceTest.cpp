/*
 * Brings jobs to the point of failing and checks the second chance that is then offered. The title
 * of the offer names the reason, and the price is 500 coins or 10 diamonds, which buy two more
 * customers or set the clock to thirty seconds. After a purchase the job goes on and is judged
 * again; after a refusal it fails. Where the target is met as the last customer walks out, the job
 * is won and no offer is made.
 */
#include "LevelTest.h"

namespace brimvalo {
namespace {

// Gives each test the exact price of one second chance in coins, so a balance of 0 shows that one
// was bought and a balance of 500 that none was.
class SecondChanceTest : public LevelTest {
protected:
    void SetUp() override { Store("COINCOUNT", 500); }

    // On a job that forbids it. With Double Earning the target is met.
    void LoseOnlyTheLastCustomer(bool doubleEarning) {
        // Stored as 1 or 0, and before Play, so that the job starts with the booster or without
        // it.
        Store("ACTIVEBOOSTER_2", doubleEarning);
        Play(7, 3);
        // Nine of the ten customers are served at once; the tenth is left to walk out, which ends
        // in a win or in an offer.
        ServeAt(1, 9);
        WaitUntil([&] { return Paused(); }, 600);
        ASSERT_EQ(Text("CustCountText"), "10/10");
        ASSERT_EQ(Fill("LevelProgBar") == 1, doubleEarning);
    }
};

TEST_F(SecondChanceTest, TwoBoughtCustomersOrderTwoDishesEachAndTheJobIsJudgedAgain) {
    Play(4, 1);
    EXPECT_EQ(WaitForOffer(), "Out of customers");
    // The flag is set together with the offer, before the player has chosen anything.
    EXPECT_EQ(Stored("TIMETOUPGRADEFLAG"), 1);
    Tap("CLCoinBtn");
    EXPECT_EQ(Stored("COINCOUNT"), 0);
    EXPECT_EQ(Text("CustCountText"), "9/11");
    // The tag showed TP_Close when the last customer had come; with two more to come it goes back.
    EXPECT_EQ(State("CloseTag"), "TP_CloseIdeal");

    const auto orders = ServeAt(1);
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_TRUE(orders[0].size() == 2 && orders[1].size() == 2);
    // Two more orders do not meet the target, so the same job ends in an offer again.
    EXPECT_TRUE(Shown("CustLeft"));
}

TEST_F(SecondChanceTest, ASeatNeverTakesTwoCustomers) {
    Play(4, 1);
    // The last three leave together, so the call for seat 1's next customer is pending when the offer comes.
    WaitUntil([&] { return Text("CustCountText") == "9/9" && Waits(3); }, 200);
    // Serves the three waiting customers with one tap.
    Tap("Extra2");
    ASSERT_EQ(WaitForOffer(), "Out of customers");
    Tap("CLCoinBtn");
    // Time enough for the pending call and for the bought customers. If both filled seat 1, two
    // figures would carry its tag.
    Wait(8);
    EXPECT_EQ(CustomersOf(1).size(), 1u);
    EXPECT_EQ(Text("CustCountText"), "11/11");
}

TEST_F(SecondChanceTest, DiamondsBuyThirtySeconds) {
    Store("DIAMONDCOUNT", 10);
    Play(6, 1);
    EXPECT_NEAR(WaitUntil([&] { return Paused(); }), 65, 0.04f);
    EXPECT_EQ(Text("CLTitle"), "Time Over");
    Tap("CLDiamondBtn");
    EXPECT_EQ(Stored("DIAMONDCOUNT"), 0);
    EXPECT_EQ(Achievement(10), 10);
    // The clock is at 30 right after the purchase, and the next pause comes 30 seconds later, so
    // no time is lost or added.
    EXPECT_EQ(Text("TimeCount"), "30");
    EXPECT_NEAR(WaitUntil([&] { return Paused(); }), 30, 0.04f);
}

// At 1920 by 1080 the diamond button lies over the first plate, and its tap area is there before it is drawn.
TEST_F(SecondChanceTest, ATapMeantForThePlatesAsTheOfferOpensBuysNothing) {
    Store("DIAMONDCOUNT", 10);
    Play(7, 3);
    ASSERT_EQ(WaitForOffer(), "Customer Left");
    // Without this overlap the tap below would miss the button and prove nothing.
    ASSERT_TRUE(Pixels("CLDiamondBtn").Contains(Pixels("Plates_0").Centre()));
    Tap("Plates_0");
    EXPECT_EQ(Stored("DIAMONDCOUNT"), 10);
    EXPECT_TRUE(Shown("CustLeft"));
    // The same button does buy a moment later, so what holds back the first tap may not outlast
    // the opening.
    Tap("CLDiamondBtn");
    EXPECT_EQ(Stored("DIAMONDCOUNT"), 0);
    EXPECT_FALSE(Shown("CustLeft"));
}

// And the coin button over the first toaster: a double tap on the burnt toast there as the offer opens neither buys
// the customers nor throws the toast away.
TEST_F(SecondChanceTest, ADoubleTapOnBurntToastAsTheOfferOpensBuysNothing) {
    Play(4, 1);
    // Put in at the start and never taken out, so it has long been burnt when the last customer
    // leaves.
    Tap("Bread");
    ASSERT_EQ(WaitForOffer(), "Out of customers");
    ASSERT_EQ(Tag("Toasters_0"), "burned");
    const Vec2 toast = Pixels("Toasters_0").Centre();
    ASSERT_TRUE(Pixels("CLCoinBtn").Contains(toast));
    // Taps a place and not an object, so whatever lies on top there receives both taps.
    Driver().Tap(toast);
    Driver().Tap(toast);
    EXPECT_EQ(Stored("COINCOUNT"), 500);
    EXPECT_TRUE(Shown("CustLeft"));
    EXPECT_EQ(Tag("Toasters_0"), "burned");
}

TEST_F(SecondChanceTest, ABrokenRuleOnATimedJobLeavesThirtySeconds) {
    Play(9, 3);
    Wait(1);
    Tap("Bread");
    EXPECT_EQ(WaitForOffer(), "Food Overcooked");
    Tap("CLCoinBtn");
    Wait(10);
    // Ten seconds after the purchase 20 are left: the clock was set to 30, whatever it showed when
    // the food burnt.
    EXPECT_EQ(Text("TimeCount"), "20");
}

TEST_F(SecondChanceTest, AShortWalletLeadsThroughTheShopBackToTheOffer) {
    // One coin short of the price.
    Store("COINCOUNT", 499);
    Play(11, 3);
    Wait(1);
    Tap("Bread");
    WaitUntil([&] { return Tag("Toasters_0") == "burned"; });
    // Job 11-3 allows burnt food and forbids throwing it away, so the burn alone brings no offer.
    EXPECT_FALSE(Paused());
    Tap("Toasters_0");
    // It takes a double tap to throw the toast away.
    Tap("Toasters_0");
    EXPECT_EQ(WaitForOffer(), "Used Dustbin");

    Tap("CLDiamondBtn");
    EXPECT_EQ(Text("PurchaseText"), "You don't have enough diamonds, want to buy more?");
    Tap("NoBtn");
    Tap("CLCoinBtn");
    EXPECT_EQ(Sprite("PurchaseImg"), "UI_ShopCoins1");
    Tap("YesBtn");
    Wait(1);
    // Changes the stock while the shop is open. The 8 that shows afterwards proves that the job
    // reads the saved stock again on its return, in place of the 999 from Play.
    Store("BOOSTER4", 8);
    Tap("CloseTrigger");
    EXPECT_EQ(WaitForOffer(), "Used Dustbin");
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Text("Extra1/E1Count/Text"), "8");
    EXPECT_EQ(Stored("COINCOUNT"), 499);
}

TEST_F(SecondChanceTest, LosingTheLastCustomerWithTheTargetMetWinsWithoutAnOffer) {
    LoseOnlyTheLastCustomer(true);
    EXPECT_TRUE(Shown("LComp"));
    EXPECT_FALSE(Shown("CustLeft"));
    EXPECT_EQ(Stored("STAR_COUNT_7"), 1);
    EXPECT_EQ(Stored("TIMETOUPGRADEFLAG"), 0);
    // Read while the pop-up is up. The sums below then show that the win is paid once, in spite of
    // the tap on LCNext.
    const int coins = std::stoi(Text("CoinText")), diamonds = std::stoi(Text("DiamondText"));
    Tap("LCNext");
    WaitForLevelMap();
    EXPECT_EQ(Stored("COINCOUNT"), 500 + coins);
    EXPECT_EQ(Stored("DIAMONDCOUNT"), 5 + diamonds);
    EXPECT_EQ(Stored("STAR_COUNT_7"), 1);
}

TEST_F(SecondChanceTest, LosingTheLastCustomerWithTheTargetMissedOffersTwoMoreOnce) {
    LoseOnlyTheLastCustomer(false);
    EXPECT_EQ(Text("CLTitle"), "Out of customers");
    EXPECT_FALSE(Shown("LComp"));
    Tap("CLCoinBtn");
    EXPECT_FALSE(Paused() || Shown("CustLeft"));
    EXPECT_EQ(Stored("COINCOUNT"), 0);
    EXPECT_EQ(Text("CustCountText"), "10/12");
    EXPECT_EQ(ServeAt(1, 2).size(), 2u);
    EXPECT_EQ(Stored("STAR_COUNT_7"), 0);
}

TEST_F(SecondChanceTest, ACustomerLostWhileOthersRemainIsOfferedAndPlayGoesOn) {
    Play(7, 3);
    EXPECT_EQ(WaitForOffer(), "Customer Left");
    EXPECT_EQ(Text("CustCountText"), "3/10");
    Tap("CLCoinBtn");
    EXPECT_FALSE(Paused() || Shown("CustLeft"));
    EXPECT_EQ(Stored("COINCOUNT"), 0);
    // The next seat's customer came two seconds later.
    EXPECT_NEAR(WaitUntil([&] { return Paused(); }), 2, 0.04f);
    // The purchase does not lift the rule: the next walk-out brings the same offer again.
    EXPECT_EQ(Text("CLTitle"), "Customer Left");
}

// Only the verdict shows, and only an offer that shows suggests an upgrade.
TEST_F(SecondChanceTest, ABurnInTheFrameOfTheLastWalkOutGivesWayToTheVerdict) {
    for (const bool targetMet : {false, true}) {
        SCOPED_TRACE(targetMet ? "target met" : "target missed");
        StartAfresh();
        Store("COINCOUNT", 500);
        Store("ACTIVEBOOSTER_2", targetMet);
        Store("ACTIVEBOOSTER_3", 1); // Toast burns five seconds after it goes in.
        Play(13, 1);
        // Leaves one of the 13 customers, whose departure decides the job.
        ServeAt(1, 12);
        WaitUntil([&] { return Text("CustCountText") == "13/13" && (Waits(1) || Waits(2) || Waits(3)); }, 200);
        Tap("Bread");
        // The last customer, served now, sets off in the very frame in which the toast burns.
        Driver().Step(216);
        // A served customer stays a moment before walking off. The steps above plus that moment
        // make up the five seconds of the toast, so a change to either time needs a new number of
        // steps.
        Tap("Extra1");
        WaitUntil([&] { return Paused(); }, 20);
        // Makes sure that the burn really happened and was not merely late.
        ASSERT_EQ(Tag("Toasters_0"), "burned");
        EXPECT_EQ(Stored("TIMETOUPGRADEFLAG"), !targetMet);
        if (targetMet) {
            EXPECT_TRUE(Shown("LComp"));
            continue;
        }
        EXPECT_EQ(Text("CLTitle"), "Out of customers");
        Tap("CLCoinBtn");
        // The burn may not bring an offer of its own once the customers have been bought.
        EXPECT_FALSE(Paused() || Shown("CustLeft"));
        EXPECT_EQ(Stored("COINCOUNT"), 0);
        EXPECT_EQ(Text("CustCountText"), "13/15");
    }
}

TEST_F(SecondChanceTest, DecliningFailsTheJobForHalfTheCoinsAndALife) {
    LoseOnlyTheLastCustomer(false);
    // Whole coins, rounded down: 121 earned would pay 60.
    const int half = std::stoi(Text("ProgCountText")) / 2;
    Tap("CLCloseS");
    EXPECT_EQ(Text("LFLevelNo"), "Level 7");
    EXPECT_EQ(Text("LFCoinsText"), std::to_string(half));
    EXPECT_EQ(Stored("COINCOUNT"), 500 + half);
    EXPECT_EQ(Stored("LIFECOUNT"), 4);
    Tap("LFNext");
    // The coins and the life were settled as the pop-up opened, so neither tap may change them
    // again.
    Tap("LFNext");
    WaitForLevelMap();
    EXPECT_EQ(Stored("COINCOUNT"), 500 + half);
    EXPECT_EQ(Stored("LIFECOUNT"), 4);
    EXPECT_EQ(Stored("STAR_COUNT_7"), 0);
}

} // namespace
} // namespace brimvalo
