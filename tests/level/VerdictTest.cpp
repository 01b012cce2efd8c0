#include "LevelTest.h"

namespace brimvalo {
namespace {

// How restaurant 1 makes each dish by hand, with Instant Cooker, and what it pays with nothing upgraded.
struct Recipe {
    const char *icon, *taps;
    int price;
};

constexpr Recipe Recipes[] = {
    {"T1_CustItem1", "Bread Toasters_0 Plates_0", 5},
    {"T1_CustItem2", "Bread Toasters_0 RJam Plates_0", 8},
    {"T1_CustItem3", "Bread Toasters_0 GJam Plates_0", 8},
    {"T1_CustItem4", "Bread Toasters_0 RJam WCream Plates_0", 10},
    {"T1_CustItem5", "Bread Toasters_0 GJam Eggs Plates_0", 9},
    {"T1_CustItem6", "CPlates_0", 6},
};

class VerdictTest : public LevelTest {
protected:
    int Progress() { return std::stoi(Text("ProgCountText")); }

    // The waiting seat with the least patience, or with the most.
    std::optional<int> WaitingSeat(bool mostPatient = false) {
        std::optional<int> found;
        for (int seat = 1; seat <= 3; ++seat)
            if (Waits(seat) && (!found || (Patience(seat) < Patience(*found)) != mostPatient)) found = seat;
        return found;
    }

    // Returns the price.
    int ServeByHand(const std::string& dish) {
        const Recipe& recipe = *std::ranges::find(Recipes, dish, &Recipe::icon);
        std::istringstream taps(recipe.taps);
        for (std::string tap; taps >> tap; Wait(0.6f))
            Tap(tap);
        return recipe.price;
    }
};

// The pop-up that ends a job shows what it pays, and that is stored with it, so that the game may close there.
TEST_F(VerdictTest, AJobsOutcomeIsStoredAsItsPopupShows) {
    struct Case {
        const char* outcome;
        std::function<void()> playUntilThePopup;
        int diamonds, lives; // Added, as shown.
    };
    const auto win = [&] {
        Play(1, 1);
        ServeAt(1);
    };
    for (const Case& c : std::initializer_list<Case>{
             {"a win", win, 3, 0},
             {"a win doubled by an ad", [&] { win(), WatchAd("LCDoubleReward"); }, 3, 0},
             {"a failure",
              [&] {
                  Play(4, 1);
                  ServeAt(1, 2);
                  WaitForOffer();
                  Tap("CLCloseS");
              },
              0, -1},
         }) {
        SCOPED_TRACE(c.outcome);
        StartAfresh();
        c.playUntilThePopup();
        const int coins = std::stoi(Text(Shown("LComp") ? "CoinText" : "LFCoinsText"));
        EXPECT_GT(coins, 0);
        Wait(0.1f);
        Restart();
        EXPECT_EQ(Stored("COINCOUNT"), 100 + coins);
        EXPECT_EQ(Stored("DIAMONDCOUNT"), 5 + c.diamonds);
        EXPECT_EQ(Stored("LIFECOUNT"), 5 + c.lives);
    }
}

// The last customer leaves with one dish served, and its coins are on their way to the panel as the job is judged.
TEST_F(VerdictTest, CoinsFlyingInAtTheLastWalkOutAreCounted) {
    Store("ACTIVEBOOSTER_3", 1); // Toast is done as it goes in.
    Play(4, 3);
    WaitUntil([&] { return Text("CustCountText") == "8/8"; }, 300);
    Wait(0.3f);
    const int last = *WaitingSeat(true);
    WaitUntil([&] { return Waits(1) + Waits(2) + Waits(3) == 1; }, 40);
    ASSERT_TRUE(Waits(last));
    const std::vector<std::string> order = DishesAt(last);
    ASSERT_GE(order.size(), 2u);
    const int price = ServeByHand(order[0]);
    ASSERT_EQ(DishesAt(last).size(), order.size() - 1);

    ASSERT_EQ(WaitForOffer(), "Out of customers");
    EXPECT_EQ(Progress(), price);
    Tap("CLCloseS");
    EXPECT_EQ(Text("LFCoinsText"), std::to_string(price / 2));
}

// The clock runs out while the dishes that meet the target are flying in.
TEST_F(VerdictTest, DishesFlyingInAsTheClockRunsOutWinTheJob) {
    constexpr int Target = 14;
    Play(6, 1);
    // Whole orders are served as long as they leave the target unmet.
    while (Text("TimeCount") != "1") {
        const std::optional<int> seat = WaitingSeat();
        if (seat && Progress() + static_cast<int>(DishesAt(*seat).size()) < Target) {
            Tap("Extra1");
            Wait(1);
        } else {
            Driver().Step();
        }
    }
    Wait(0.5f);
    Tap("Extra2");
    ASSERT_LT(Progress(), Target);
    WaitUntil([&] { return Paused(); }, 1);
    EXPECT_TRUE(Shown("LComp"));
    EXPECT_GE(Progress(), Target);
}

} // namespace
} // namespace brimvalo
