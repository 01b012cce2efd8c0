#pragma once

#include "engine/SceneObject.h"
#include "tables/UpgradeManager.h"

namespace brimvalo {

// The level buttons of a restaurant and the lines that join them.
struct LevelTrail {
    std::array<SceneObject*, LevelsPerRestaurant + 1> LevelBtn{}; // By level; entry 0 stays empty.
    std::array<SceneObject*, LevelsPerRestaurant - 1> LvlLines{}; // Line 0 leads from level 1 to level 2.

    // Shows how far the player has come, and returns the current level: the highest one reached, or 0.
    int ShowProgress(int restaurant) const;
    // The level whose button that is, or 0.
    int LevelOf(const SceneObject& button) const;
};

} // namespace brimvalo
