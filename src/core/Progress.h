#pragma once

#include "tables/UpgradeManager.h"

#include <initializer_list>

// Where the player stands in the game. Stored values that no code could have written read as the nearest valid one.
namespace brimvalo {

// The job that `GlobalManager` names; all zeros while none is chosen.
JobDesign CurrentJob();

// 1 to 150.
constexpr int GlobalLevel(int restaurant, int level) {
    return (restaurant - 1) * LevelsPerRestaurant + level;
}
int CurrentGlobalLevel();

// 0 to 3.
int WonJobs(int globalLevel);
// 0 to 2.
int UpgradeLevel(int restaurant, int item);

enum Booster { SuperCooker = 1, DoubleEarning, InstantCooker, InstantServe, MagicServe };

// Whether one of the first three is armed for this job.
bool IsArmed(Booster booster);

void CountForAchievements(std::initializer_list<int> achievements, int amount = 1);

} // namespace brimvalo
