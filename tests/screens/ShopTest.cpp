/*
 * Plays the shop as a player would, buying boosters with diamonds, watching ads for free coins and
 * diamonds, and closing the shop. Every test goes through `Enter`, which opens the shop over the
 * title screen and stops the game clock, so whatever moves here has to move while the game is
 * paused. Results are read twice, from the stored numbers and from the labels.
 */
#include "screens/ScreenTest.h"

namespace brimvalo {

class ShopTest : public ScreenTest {
protected:
    // Over a paused game, as in a kitchen.
    void Enter(int diamonds) {
        // Stored before the visit, so that the shop opens with this balance.
        Store("DIAMONDCOUNT", diamonds);
        Visit("MainScreen");
        Press("OnNavigateRoute_4");
        Driver().game->clock.timeScale = 0;
    }

    void SwipeTo(std::string_view name) {
        // Looks before each notch, so a control already on screen costs none. After 40 notches it
        // gives up without a failure of its own.
        for (int notch = 0; notch < 40 && !IsOnScreen(name); ++notch) {
            Driver().Wheel(-1);
            Wait(2);
        }
    }
};

TEST_F(ShopTest, ExactlyEnoughBuysAPackOnce) {
    Enter(210);
    SwipeTo("MakePurchase_28");
    Press("MakePurchase_28");
    EXPECT_EQ(Text("AskText"), "10x Instant Serve");
    EXPECT_EQ(Text("AskBtn/Text"), "210");
    Tap("AskBtn");
    // The second hit must not buy again: 3 boosters in stock and 10 bought make 13, and 210 spent,
    // not 420.
    Press("AskBtn");

    EXPECT_EQ(Stored("BOOSTER4"), 13);
    EXPECT_EQ(Stored("DIAMONDCOUNT"), 0);
    EXPECT_EQ(Stored("ACHMT_COUNT10"), 210);
    EXPECT_EQ(Text("DiamondText"), "0");
    EXPECT_EQ(Text("BoostersCntText_6"), "You have: 13");
    EXPECT_EQ(Text("BoostersCntText_7"), "You have: 13");
    EXPECT_FALSE(Shown("AskPopS"));
    EXPECT_FALSE(Shown("PurchasePopS"));
    EXPECT_TRUE(Paused());
}

TEST_F(ShopTest, OneDiamondShortLeadsToTheFreeDiamondsOnEveryScreen) {
    for (const WindowSize size : {WindowSize{1024, 768}, {1920, 1080}, {2340, 1080}}) {
        SCOPED_TRACE(size.width);
        options.size = size;
        // The window size is read when a game starts, so each size needs a new one.
        StartAfresh();
        Enter(119);
        SwipeTo("MakePurchase_29");
        Press("MakePurchase_29");
        Press("AskBtn");
        EXPECT_FALSE(IsOnScreen("FreeDiamond"));
        Press("YesBtn");
        EXPECT_TRUE(IsOnScreen("FreeDiamond"));
        EXPECT_EQ(Stored("BOOSTER5"), 3);
        EXPECT_EQ(Stored("DIAMONDCOUNT"), 119);
    }
}

TEST_F(ShopTest, FreeCoinsAreStoredAtOnceWhileTheLabelCountsUp) {
    Enter(5);
    WatchAd("FreeCoin");
    EXPECT_EQ(Stored("COINCOUNT"), 200);
    EXPECT_EQ(Text("CoinText"), "100");
    // The label still counts up, 20 coins every 0.3 seconds from 100 to 200, and until it ends
    // this purchase doesn't open its question.
    Tap("MakePurchase_21");
    EXPECT_FALSE(Shown("AskPopS"));
    for (const char* shown : {"120", "140", "160", "180", "200"}) {
        Wait(0.3f);
        EXPECT_EQ(Text("CoinText"), shown);
    }
    Press("InfoPopup_0");
    EXPECT_EQ(Text("InfoPop/InfoText"), "Food will not be overcooked.");
    EXPECT_FALSE(Exists("CoinIcon"));
    Press("InfoClose");
    Tap("MakePurchase_21");
    EXPECT_TRUE(Shown("AskPopS"));
}

TEST_F(ShopTest, ClosingDuringAFlyInKeepsTheReward) {
    Enter(5);
    WatchAd("FreeDiamond");
    Press("CloseTrigger");
    EXPECT_FALSE(Exists("ShopCanvas"));
    // 5 and the ad's 2, though the shop closed before they had flown in.
    EXPECT_EQ(Stored("DIAMONDCOUNT"), 7);
}

} // namespace brimvalo
