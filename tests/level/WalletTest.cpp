#include "LevelTest.h"

namespace brimvalo {
namespace {

using WalletTest = LevelTest;

// Only an edited save holds a debt. Whatever then pays into the wallet stores what it pays, and the counters show it.
TEST_F(WalletTest, WhatIsEarnedOverADebtIsWhatIsStoredAndShown) {
    struct Case {
        const char* writer;
        std::function<std::pair<int, int>()> earn; // Returns the coins and diamonds that were promised.
    };
    for (const Case& c : {
             Case{"a won job",
                  [&] {
                      Play(1, 1);
                      ServeAt(1);
                      const std::pair promised{std::stoi(Text("CoinText")), std::stoi(Text("DiamondText"))};
                      Tap("LCNext");
                      WaitForLevelMap();
                      return promised;
                  }},
             Case{"the level map's free rewards",
                  [&] {
                      Visit("SubLevelScreen", 1);
                      for (const char* offer : {"FreeCoin", "FreeDiamond"}) {
                          WatchAd(offer);
                          Wait(2);
                      }
                      return std::pair{100, 2};
                  }},
         }) {
        SCOPED_TRACE(c.writer);
        StartAfresh();
        Store("COINCOUNT", -500);
        Store("DIAMONDCOUNT", -500);
        const auto [coins, diamonds] = c.earn();
        EXPECT_EQ(Stored("COINCOUNT"), coins);
        EXPECT_EQ(Stored("DIAMONDCOUNT"), diamonds);
        EXPECT_EQ(Text("CoinCountLab"), std::to_string(coins));
        EXPECT_EQ(Text("DiamCountLab"), std::to_string(diamonds));
    }
}

} // namespace
} // namespace brimvalo
