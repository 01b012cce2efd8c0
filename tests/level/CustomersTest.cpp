/*
 * Plays jobs and checks how customers arrive, wait, order and leave: their timing, the patience
 * bar, the sizes of orders and the turns of the characters. Play returns as the target pop-up
 * closes, so the first time that WaitUntil returns counts from there, and later ones from the end
 * of the wait before. Serving is done with the Extra1 booster, which Play keeps in stock, save for
 * one coffee that is served by hand.
 */
#include "LevelTest.h"

#include <map>
#include <set>

namespace brimvalo {
namespace {

using CustomersTest = LevelTest;

constexpr float TwoFrames = 0.04f;

TEST_F(CustomersTest, SeatsFillTwoSecondsApartAndRefillAfterAServe) {
    Play(4, 1);
    EXPECT_EQ(Text("CustCountText"), "0/9");
    // The waits follow on from one another, so the seats fill 5.25, 7.25 and 9.25 seconds after
    // the pop-up closes.
    EXPECT_NEAR(WaitUntil([&] { return Waits(1); }), 5.25f, TwoFrames);
    EXPECT_NEAR(WaitUntil([&] { return Waits(2); }), 2, TwoFrames);
    EXPECT_NEAR(WaitUntil([&] { return Waits(3); }), 2, TwoFrames);
    EXPECT_EQ(Text("CustCountText"), "3/9");

    // Taken before the serve, since seat 1 belongs to somebody else by the end of the test.
    const std::string served = CustomersOf(1).at(0)->name;
    Tap("Extra1");
    EXPECT_FALSE(Waits(1));
    EXPECT_NEAR(WaitUntil([&] { return Shown(served + "_Happy"); }), 1.3f, TwoFrames);
    EXPECT_EQ(State(served), "Walk");
    // Counted from the happy face and not from the tap: 1.3 + 6.25 = 7.55 seconds lie between the
    // serve and the next customer's wait.
    EXPECT_NEAR(WaitUntil([&] { return Waits(1); }), 6.25f, TwoFrames);
    EXPECT_FALSE(Exists(served));
}

TEST_F(CustomersTest, EachComesIntoSightAtTheWindowsEdgeAndSitsDownOnTime) {
    struct Window {
        WindowSize atStart, now; // The shape that sets the picture, and the window after it has been resized.
    };
    for (const auto& [atStart, now] : {Window{{2436, 1125}, {2436, 1125}}, Window{{2916, 1080}, {2916, 1080}},
                                       Window{{1280, 1024}, {1280, 1024}}, Window{{1024, 768}, {2916, 1080}}}) {
        options.size = atStart;
        StartAfresh();
        // Resizes the window after the start has settled the picture, so in the last case a 4:3
        // picture sits in a far wider window.
        Driver().game->display.windowSize = Vec2(now.width, now.height);
        Play(4, 1);
        const float comes = WaitUntil([&] { return !CustomersOf(1).empty(); });
        // Pixel 0 is the window's left edge. In the first frame that has the customer, even the
        // right side of the figure may not be past it.
        EXPECT_LE(PixelsOf(*CustomersOf(1).at(0)).max.x, 0) << "in " << now.width << "x" << now.height;
        EXPECT_NEAR(comes + WaitUntil([&] { return Waits(1); }), 5.25f, TwoFrames);
    }
}

TEST_F(CustomersTest, AWaitingCustomerTurnsAngryAndThenLeaves) {
    Play(4, 1);
    WaitUntil([&] { return Waits(1); });
    const std::string who = CustomersOf(1).at(0)->name;
    const Color fresh = Object("PA_CustPop1/PA_Cust_ProgB").tint;

    EXPECT_NEAR(WaitUntil([&] { return Shown(who + "_Angry"); }), 19.25f, TwoFrames);
    // 19.25 + 15.75 makes 35 seconds from sitting down to giving up.
    EXPECT_NEAR(WaitUntil([&] { return Shown(who + "_Sad"); }), 15.75f, TwoFrames);
    const Color spent = Object("PA_CustPop1/PA_Cust_ProgB").tint;
    EXPECT_TRUE(fresh.g > fresh.r && spent.r > spent.g);
    EXPECT_FALSE(Waits(1));
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Achievement(4), 1);
    EXPECT_EQ(Achievement(44), 1);
    // The same 6.25 seconds as after a serve, again counted from the change of face.
    EXPECT_NEAR(WaitUntil([&] { return Waits(1); }), 6.25f, TwoFrames);
}

TEST_F(CustomersTest, OnlyTheFirstJobsHaveEndlessPatience) {
    for (const auto& [level, job, endless] : {std::tuple{3, 2, true}, {3, 3, false}, {4, 1, false}}) {
        Play(level, job);
        Wait(20);
        EXPECT_EQ(Patience(1) == 1, endless) << level << "-" << job;
    }
}

TEST_F(CustomersTest, ACustomerServedAtTheLastMomentIsNotAlsoLost) {
    Play(7, 3);
    // Job 7-3 forbids losing a customer, so a walk-out counted on top of this serve would open the
    // offer.
    ServeAt(0.005f, 1);
    Wait(1.5f);
    EXPECT_FALSE(Shown("CustLeft"));
    EXPECT_EQ(Achievement(4), 0);
    EXPECT_EQ(Achievement(1), 1);
}

TEST_F(CustomersTest, AHalfServedCustomerPaysOnLeaving) {
    Play(14, 3); // Nobody orders a single dish.
    WaitUntil([&] {
        for (int seat = 1; seat <= 3; ++seat)
            if (Waits(seat) && std::ranges::count(DishesAt(seat), "T1_CustItem6") > 0) return true;
        return false;
    });
    // Serves the coffee alone, which leaves at least one dish of the order open and the customer
    // seated.
    Tap("CPlates_0");
    Wait(2);
    EXPECT_EQ(Text("ProgCountText"), "0/600");
    WaitUntil([&] { return Text("ProgCountText") == "6/600"; }, 36);
}

TEST_F(CustomersTest, OrdersComeInTheSizesOfTheJob) {
    const auto sizesOf = [&](int level, int job) {
        Play(level, job);
        std::map<std::size_t, int> sizes;
        // A full bar is 1, so ServeAt(1) serves customers as soon as they wait.
        for (const auto& order : ServeAt(1))
            ++sizes[order.size()];
        return sizes;
    };
    // Maps order size to number of customers: 4 + 7 + 2 = 13 customers, who ask for 4 + 14 + 6 =
    // 24 dishes.
    EXPECT_EQ(sizesOf(8, 3), (std::map<std::size_t, int>{{1, 4}, {2, 7}, {3, 2}}));
    EXPECT_EQ(State("CloseTag"), "TP_Close");

    const auto easy = sizesOf(6, 1), hard = sizesOf(9, 1); // Both are timed.
    EXPECT_TRUE(easy.contains(1) && easy.contains(2) && !easy.contains(3));
    EXPECT_TRUE(!hard.contains(1) && hard.contains(2) && hard.contains(3));
}

TEST_F(CustomersTest, BeginnersAreAskedForToastTwiceAsOftenAsForCoffee) {
    std::map<std::string, float> dishes;
    for (int round = 0; round < 30; ++round) {
        Play(2, 3);
        for (const auto& order : ServeAt(1))
            for (const auto& dish : order)
                ++dishes[dish];
    }
    // Comes before the next line, where operator[] would add a dish that is absent.
    EXPECT_EQ(dishes.size(), 2u);
    EXPECT_NEAR(dishes["T1_CustItem1"] / dishes["T1_CustItem6"], 2, 0.6f);
}

TEST_F(CustomersTest, EachCharacterCheersInItsOwnVoiceAndAllButTheWitchBlink) {
    Play(14, 1);
    std::set<char> girls, blinkers;
    // Nine arrivals bring each character once, as the next test shows.
    for (int arrival = 0; arrival < 9; ++arrival) {
        const int seat = arrival % 3 + 1;
        WaitUntil([&] { return Waits(seat); });
        const std::string who = CustomersOf(seat).at(0)->name;
        for (int frame = 0; frame < FramesOf(2.2f); ++frame) {
            Driver().Step();
            // The last character of the name is the digit that tells the characters apart.
            if (Shown(who + "_EyeBlink")) blinkers.insert(who.back());
        }
        Tap("Extra1");
        Wait(0.6f);
        for (const std::string& sound : TakeSounds())
            if (sound.starts_with("Sounds/HappyGSFX_")) girls.insert(who.back());
    }
    EXPECT_EQ(std::string(girls.begin(), girls.end()), "1268");
    EXPECT_EQ(std::string(blinkers.begin(), blinkers.end()), "23456789");
}

TEST_F(CustomersTest, AllNineCharactersComeBeforeOneReturns) {
    Play(14, 1);
    std::vector<std::string> names;
    for (int arrival = 0; arrival < 10; ++arrival) {
        const int seat = arrival % 3 + 1;
        WaitUntil([&] { return Waits(seat); });
        names.push_back(CustomersOf(seat).at(0)->name);
        Tap("Extra1");
    }
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 9u);
    EXPECT_EQ(names.back(), names.front());
}

} // namespace
} // namespace brimvalo
