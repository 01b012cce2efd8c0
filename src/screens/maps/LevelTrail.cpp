/*
 * Draws a restaurant's trail from the stored locks and won jobs, and turns a tapped button back
 * into its level. The current level has to be known first, since the lines and animations depend
 * on it.
 */
#include "screens/maps/LevelTrail.h"

#include "core/Keys.h"
#include "core/Progress.h"
#include "engine/StoredSettings.h"

namespace brimvalo {

int LevelTrail::ShowProgress(int restaurant) const {
    int current = 0;
    for (int level = 1; level <= LevelsPerRestaurant; ++level) {
        const int number = GlobalLevel(restaurant, level);
        LevelBtn[level]->Find("Pumpkin/LevelNo").SetText(number);
        for (int star = 1; star <= WonJobs(number); ++star)
            LevelBtn[level]->Find(fmt::format("Pumpkin/LS_StarF_{}", star)).SetActive(true);
        if (Settings().GetInt(keys::LevelLock(number)) == 1) current = level;
    }

    for (int level = 1; level < LevelsPerRestaurant; ++level) {
        const bool passed = level < current;
        LvlLines[level - 1]->SetActive(passed);
        if (passed) LevelBtn[level]->Find("Pumpkin/PumkinE").Play("SL_PumpkinE");
    }

    if (current > 1) LvlLines[current - 2]->Play("SL_LineBlink");
    const bool atTheEnd = current == LevelsPerRestaurant && WonJobs(GlobalLevel(restaurant, current)) > 0;
    if (current > 0 && !atTheEnd) {
        LevelBtn[current]->Find("Pumpkin").Play("SL_PumpkinJump");
        LevelBtn[current]->Find("PumpkinLine").Play("SL_PumpkinL");
    }
    return current;
}

int LevelTrail::LevelOf(const SceneObject& button) const {
    const auto found = std::ranges::find(LevelBtn, &button);
    // Entry 0 is null and matches no button, which leaves 0 free to mean "not found".
    return found == LevelBtn.end() ? 0 : static_cast<int>(found - LevelBtn.begin());
}

} // namespace brimvalo
