/*
 * Sets up the map of restaurant TABLENO, then turns taps into a job or a move to the next
 * restaurant. OnStart shows the progress and sends the camera to it. OnFrame holds back taps and
 * drags while a pop-up or the shop is up.
 */
#include "screens/maps/SubLevelScreen.h"

#include "core/GlobalManager.h"
#include "core/Lives.h"
#include "core/PopupManager.h"
#include "core/Progress.h"
#include "core/SceneFadeTransition.h"
#include "core/SoundManager.h"

namespace brimvalo {

void SubLevelScreen::OnStart() {
    Time().timeScale = 1;
    const int restaurant = GlobalManager::TABLENO;
    wiring.OpenHouse[restaurant - 1]->SetActive(true);
    if (restaurant < RestaurantCount) {
        // The array counts from 0, so this is the house after the current one: on map 3, entry 3
        // is restaurant 4.
        nextHouse = wiring.OpenHouse2[restaurant];
        nextHouse->SetActive(true);
    }
    wiring.camera.SetToCrntLevel(wiring.trail.ShowProgress(restaurant));
}

void SubLevelScreen::OnFrame() {
    // Polled even while blocked, since MapTap must be asked in every frame to follow a press.
    SceneObject* tapped = tap.Poll(object.scene);
    wiring.camera.ScrollTouch = IsBlocked();
    if (!tapped || IsBlocked()) return;

    if (const int level = wiring.trail.LevelOf(*tapped)) ChooseJob(level);
    if (tapped == nextHouse) EnterRestaurant(GlobalManager::TABLENO + 1, *tapped, "SL_HouseTapEfct", wiring.BatPar);
}

void SubLevelScreen::BackCall() {
    PlayTapSound();
    ReplaceScene("MainLevelScreen");
}

bool SubLevelScreen::IsBlocked() const {
    return wiring.job.IsShown() || wiring.energy.IsShown() || PopupManager::instance->IsShown() ||
           GlobalManager::SHOPENABLE;
}

void SubLevelScreen::ChooseJob(int level) {
    GlobalManager::LEVELNO = level;
    if (Lives::Count() == 0) return wiring.energy.EnergyPanCall();

    PlayTapSound();
    const int won = WonJobs(CurrentGlobalLevel());
    if (won == JobsPerLevel)
        return ShowPopup(fmt::format("Level {}", CurrentGlobalLevel()), "You have finished all jobs in this level.");
    // With 1 job won, job 2 comes next.
    GlobalManager::SUBLVLNO = won + 1;
    wiring.job.SetTargetPop();
}

} // namespace brimvalo
