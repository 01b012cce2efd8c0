#include "LevelTest.h"

namespace brimvalo {
namespace {

using VerdictTest = LevelTest;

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

} // namespace
} // namespace brimvalo
