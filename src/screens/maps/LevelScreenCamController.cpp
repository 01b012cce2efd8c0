/*
 * Lets drags move the level map sideways, and glides it to the stretch that holds a given level.
 */
#include "screens/maps/LevelScreenCamController.h"

#include "core/GlobalManager.h"
#include "engine/Input.h"

namespace brimvalo {

void LevelScreenCamController::OnStart() {
    object.position = {GlobalManager::ByAspect(510.f, 473.f, 353.f), 0};
}

void LevelScreenCamController::OnFrame() {
    if (ScrollTouch || Input().Touches().size() == 2) return LetGo();
    Drag();
    // Drag moves the camera on both axes, so the vertical part is undone here.
    camera.position.y = 0;
}

void LevelScreenCamController::SetToCrntLevel(int level) {
    GlideToX(level < 6 ? 0 : GlobalManager::ByAspect(level <= 10 ? 500.f : 900.f, 800.f, 500.f));
}

} // namespace brimvalo
