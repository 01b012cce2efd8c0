/*
 * Turns the stored settings and the chosen table and level into checked progress values.
 */
#include "core/Progress.h"

#include "core/GlobalManager.h"
#include "core/Keys.h"
#include "engine/StoredSettings.h"

#include <algorithm>

namespace brimvalo {

JobDesign CurrentJob() {
    return UpgradeManager::Job(GlobalManager::TABLENO, GlobalManager::LEVELNO, GlobalManager::SUBLVLNO);
}

int CurrentGlobalLevel() {
    // With table and level both 0 this is minus LevelsPerRestaurant, which is no valid level.
    return GlobalLevel(GlobalManager::TABLENO, GlobalManager::LEVELNO);
}

int WonJobs(int globalLevel) {
    // A stored 7 reads as 3, a stored -1 as 0.
    return std::clamp(Settings().GetInt(keys::StarCount(globalLevel)), 0, JobsPerLevel);
}

int UpgradeLevel(int restaurant, int item) {
    return std::clamp(Settings().GetInt(keys::UpgradeStatus(restaurant, item)), 0, MaxUpgradeLevel);
}

bool IsArmed(Booster booster) {
    return Settings().GetInt(keys::ActiveBooster(booster)) == 1;
}

void CountForAchievements(std::initializer_list<int> achievements, int amount) {
    // Each achievement listed gets the whole amount, not a share of it.
    for (const int achievement : achievements)
        Settings().Add(keys::AchievementCount(achievement), amount);
}

} // namespace brimvalo
