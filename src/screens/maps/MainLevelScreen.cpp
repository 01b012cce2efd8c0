/*
 * Marks the next restaurant as reached once every level of one is won, then waits for a tap on a
 * house and enters that restaurant.
 */
#include "screens/maps/MainLevelScreen.h"

#include "core/Keys.h"
#include "core/Progress.h"
#include "core/SceneFadeTransition.h"
#include "core/SoundManager.h"
#include "engine/StoredSettings.h"

namespace brimvalo {
namespace {

bool HasWonEveryLevel(int restaurant) {
    // One won job is enough for a level, so this can hold while other jobs are still open.
    for (int level = 1; level <= LevelsPerRestaurant; ++level)
        if (WonJobs(GlobalLevel(restaurant, level)) == 0) return false;
    return true;
}

} // namespace

void MainLevelScreen::OnStart() {
    for (int restaurant = 1; restaurant <= RestaurantCount; ++restaurant)
        if (HasWonEveryLevel(restaurant)) Settings().SetInt(keys::HotelLock(restaurant + 1), 1);
}

void MainLevelScreen::OnFrame() {
    SceneObject* tapped = tap.Poll(object.scene);
    // Without a tap, the null pointer ends the loop before any house is looked up.
    for (int restaurant = 1; tapped && restaurant <= RestaurantCount; ++restaurant)
        if (tapped == &wiring.OpenObj.Find(fmt::format("House_{}", restaurant)))
            EnterRestaurant(restaurant, *tapped, "TapEffect", wiring.BatPar);
}

void MainLevelScreen::BackCall() {
    PlayTapSound();
    ReplaceScene("MainScreen");
}

} // namespace brimvalo
