/*
 * Checks the design tables for upgrades and jobs through the functions that read them, without
 * running the game. Some tests walk every restaurant, item or job and check rules such as rising
 * prices; others compare counts and single values with fixed numbers. A deliberate change to the
 * tables therefore has to be made here as well.
 */
#include "tables/UpgradeManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace brimvalo {
namespace {

using namespace UpgradeManager;
using enum TargetTypes;

// Visits in the order restaurant, level, job, and the trace names the job, such as "4/11/1", in
// any failure within `visit`.
void ForEachJob(auto visit) {
    for (int t = 1; t <= RestaurantCount; ++t)
        for (int l = 1; l <= LevelsPerRestaurant; ++l)
            for (int s = 1; s <= JobsPerLevel; ++s) {
                const std::string name = std::to_string(t) + "/" + std::to_string(l) + "/" + std::to_string(s);
                SCOPED_TRACE(name);
                visit(Job(t, l, s), name);
            }
}

TEST(DesignTables, EveryUpgradeCostsMoreAndGivesMoreThanTheLast) {
    std::vector<int> counts;
    int appliances = 0;
    for (int t = 1; t <= RestaurantCount; ++t) {
        counts.push_back(UGTableItemCnt(t));
        for (int i = 1; i <= UGTableItemCnt(t); ++i) {
            SCOPED_TRACE(std::to_string(t) + " " + std::string(DishNames(t, i)));
            const bool appliance = Item(t, i).type == UpgradeTypes::QuantityTime;
            // Adds 1 for an appliance and 0 for anything else.
            appliances += appliance;
            EXPECT_FALSE(DishNames(t, i).empty());
            // Starts at 1, as each level is compared with the one before it.
            for (int v = 1; v <= MaxUpgradeLevel; ++v) {
                EXPECT_GT(UpgradePrice(t, i, v), UpgradePrice(t, i, v - 1));
                EXPECT_GT(UpgradeValue(t, i, Amount, v), UpgradeValue(t, i, Amount, v - 1));
                // Works both ways: an appliance has a time at each level above 0, and anything
                // else has none.
                EXPECT_EQ(UpgradeValue(t, i, Seconds, v) > 0, appliance);
                // Likewise, an appliance gets faster with every level, while the rest must not
                // change that way.
                EXPECT_EQ(UpgradeValue(t, i, Seconds, v) < UpgradeValue(t, i, Seconds, v - 1), appliance);
            }
        }
    }
    // One number for each restaurant, from 1 to 10.
    EXPECT_EQ(counts, (std::vector{9, 9, 9, 13, 12, 14, 15, 14, 18, 22}));
    EXPECT_EQ(appliances, 25);
}

TEST(DesignTables, JobsHaveTheDesignedMixAndSizes) {
    std::map<TargetTypes, int> mix;
    ForEachJob([&](JobDesign job, const std::string&) {
        // A type enters the map when a job first uses it, so a type used by no job must be missing
        // from the expected map too.
        ++mix[job.type];
        const bool timed = CheckTime(job.type);
        const int total = job.CustomerTotal();
        EXPECT_GT(job.target, 0);
        EXPECT_TRUE(timed ? job.seconds >= 45 && job.seconds <= 100 : job.seconds == 0);
        // A timed job has 100 customers of the third kind, so its total of 103 to 126 leaves 3 to
        // 26 for the other two.
        EXPECT_TRUE(timed ? job.customers[2] == 100 : job.customers[2] <= 20);
        EXPECT_TRUE(timed ? total >= 103 && total <= 126 : total >= 5 && total <= 24);
    });
    // 342 jobs without a clock and 108 with one, 450 in all.
    const std::map<TargetTypes, int> designed{{Price, 88},     {Serve, 75},       {Angry, 26},        {Garbage, 40},
                                              {Overcook, 43},  {Likes, 70},       {TimePrice, 8},     {TimeServe, 26},
                                              {TimeAngry, 12}, {TimeGarbage, 10}, {TimeOverCook, 21}, {TimeLikes, 31}};
    EXPECT_EQ(mix, designed);
}

TEST(DesignTables, OnlySixJobsAskForMoreDishesThanAreOrdered) {
    std::vector<std::string> needSecondChance;
    ForEachJob([&](JobDesign job, const std::string& name) {
        const auto [one, two, three] = job.customers;
        // The three kinds of customer order one, two and three dishes: 5, 4 and 2 of them would
        // order 5 + 8 + 6 = 19. A target above that sum can't be reached with these orders alone.
        if (job.type == Serve && job.target > one + 2 * two + 3 * three) needSecondChance.push_back(name);
    });
    // In the order of the visits, which the comparison relies on.
    EXPECT_EQ(needSecondChance, (std::vector<std::string>{"4/11/1", "4/11/2", "5/11/1", "5/11/2", "7/11/1", "7/11/2"}));
}

TEST(DesignTables, DerivedRestaurantsDifferFromTheirModels) {
    EXPECT_EQ(TrgtVal(4, 4, 1), 12);
    EXPECT_EQ(TrgtVal(5, 4, 1), 15);
    EXPECT_EQ(TrgtVal(7, 4, 1), 15);
    EXPECT_EQ(CustCount(5, 13, 2, 0), 60);
    EXPECT_EQ(CustCount(7, 13, 2, 0), 80);
    EXPECT_EQ(CustCount(7, 13, 2, 2), 9);
    // Compared with the model's own value, so the two may change together as long as the
    // difference of 100 stays.
    EXPECT_EQ(TrgtVal(10, 15, 3), TrgtVal(9, 15, 3) + 100);
}

// Each call leaves the tables by one index, mostly by a single step, such as job 4 of 3 or item 10
// of 9. The answer is None, zero or an empty name, so callers needn't check the range first.
TEST(DesignTables, WhatLiesOutsideReadsAsNothing) {
    EXPECT_EQ(TrgtTyp(0, 1, 1), None);
    EXPECT_EQ(TrgtVal(1, 0, 1), 0);
    EXPECT_EQ(TrgtVal(1, 1, 4), 0);
    EXPECT_EQ(CustCount(1, 1, 1, 4), 0);
    EXPECT_EQ(UGTableItemCnt(11), 0);
    EXPECT_EQ(DishNames(1, 10), "");
    EXPECT_EQ(UpgradePrice(1, 1, 3), 0);
    EXPECT_EQ(UpgradeValue(1, 7, Amount, 3), 0);
    EXPECT_EQ(UpgradeValue(1, 2, 3, 0), 0);
}

TEST(DesignTables, PredicatesHoldForTheirTypesOnly) {
    // Tries every code up to the last type and returns those the predicate accepts, so a type
    // accepted by mistake fails as surely as one left out.
    const auto codes = [](bool (*predicate)(TargetTypes)) {
        std::vector<int> found;
        for (int code = 0; code <= static_cast<int>(TimeLikes); ++code)
            if (predicate(static_cast<TargetTypes>(code))) found.push_back(code);
        return found;
    };
    EXPECT_EQ(codes(CheckServe), (std::vector{2, 11}));
    // Codes 6, 7 and 8 each stand in two of these lists, as they join two conditions: 6 is here
    // and under garbage.
    EXPECT_EQ(codes(CheckAngry), (std::vector{3, 6, 7, 12}));
    EXPECT_EQ(codes(CheckGarbage), (std::vector{4, 6, 8, 13}));
    EXPECT_EQ(codes(CheckOvercook), (std::vector{5, 7, 8, 14}));
    EXPECT_EQ(codes(CheckLikes), (std::vector{9, 15}));
    EXPECT_EQ(codes(CheckTime), (std::vector{10, 11, 12, 13, 14, 15}));
}

} // namespace
} // namespace brimvalo
