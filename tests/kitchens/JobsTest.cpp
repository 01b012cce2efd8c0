/*
 * Lets the autoplayer play whole jobs and checks that they end in "won". One test goes through
 * every level and job of a restaurant with all the help there is, one plays the first job with
 * none, and one starts from food that has been left to burn.
 */
#include "kitchens/KitchenTest.h"

#include "core/Keys.h"
#include "driver/Autoplayer.h"
#include "kitchens/Kitchen.h"

namespace brimvalo {
namespace {

class JobsTest : public KitchenTest, public testing::WithParamInterface<int> {};

// These ask for one dish more than their customers order.
bool NeedsSecondChance(int restaurant, int level, int job) {
    // Restaurant 5 at level 11 gives true for jobs 1 and 2 and false for job 3.
    return (restaurant == 4 || restaurant == 5 || restaurant == 7) && level == 11 && job <= 2;
}

TEST_P(JobsTest, EveryJobCanBeWonWithFullUpgradesAndBoosters) {
    const int restaurant = GetParam();
    UpgradeAll(restaurant, MaxUpgradeLevel);
    for (int level = 1; level <= LevelsPerRestaurant; ++level) {
        for (int job = 1; job <= JobsPerLevel; ++job) {
            SCOPED_TRACE(fmt::format("level {}, job {}", level, job));
            for (const Booster booster : {SuperCooker, DoubleEarning, InstantCooker})
                Arm(booster);
            Begin(restaurant, level, job);
            if (NeedsSecondChance(restaurant, level, job)) {
                // The first run must fail in just this way. The coins then pay for the button that
                // lets the same job go on, and the run below finishes it.
                EXPECT_EQ(Autoplay(Driver()), "Out of customers");
                Store(keys::Coins, 500);
                Wait(1);
                Tap("CLCoinBtn");
            }
            EXPECT_EQ(Autoplay(Driver()), "won");
        }
    }
}

TEST_P(JobsTest, TheFirstJobCanBeWonInABareKitchenWithoutWaste) {
    Begin(GetParam());
    EXPECT_EQ(Autoplay(Driver()), "won");
    EXPECT_EQ(Burns(), 0);
    EXPECT_EQ(Discards(), 0);
}

TEST_P(JobsTest, TheAutoplayerClearsBurntFoodAndWinsWithoutBoosters) {
    UpgradeAll(GetParam(), MaxUpgradeLevel);
    // A price target, because jobs that forbid burning or the dustbin would stop before the
    // autoplayer could clear up.
    Begin(GetParam(), {TargetTypes::Price});
    // Relies on the first dish line of every restaurant having a cooker.
    const Cookers& cookers = *FindKitchen()->menu.lines.front().cookers;
    Tap(cookers.tray.name);
    WaitUntil([this] { return Burns() == 1; });
    EXPECT_EQ(Autoplay(Driver()), "won");
    EXPECT_EQ(Burns(), 1);
    EXPECT_EQ(Discards(), 1);
}

INSTANTIATE_TEST_SUITE_P(Restaurant, JobsTest, testing::Range(1, RestaurantCount + 1),
                         testing::PrintToStringParamName());

} // namespace
} // namespace brimvalo
