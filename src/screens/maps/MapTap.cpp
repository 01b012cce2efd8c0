/*
 * Follows a press from its start to its release and reports a tap if it stayed a single, nearly
 * still touch. Both maps share the way into a restaurant.
 */
#include "screens/maps/MapTap.h"

#include "core/GlobalManager.h"
#include "core/SceneFadeTransition.h"
#include "core/SoundManager.h"
#include "engine/Input.h"

namespace brimvalo {
namespace {

constexpr float DragPixels = 20;

} // namespace

SceneObject* MapTap::Poll(Scene& scene) {
    // The map can be seen through the opening curtain, which counts as a control.
    if (Input().Pressed() && (!Input().overControl || SceneFadeTransition::instance->IsOpening()))
        beganPos = Input().Position();
    // A second finger cancels the press for good, so lifting it again leaves no tap behind.
    if (Input().Touches().size() > 1 || IsLeavingScene()) beganPos.reset();
    if (!Input().Released() || !beganPos) return nullptr;

    const Vec2 moved = Input().Position() - *std::exchange(beganPos, std::nullopt);
    // Each axis is checked by itself: 19 by 19 is still a tap, 20 on either axis is a drag.
    if (std::abs(moved.x) >= DragPixels || std::abs(moved.y) >= DragPixels) return nullptr;
    return scene.HitTest(Input().Position());
}

void EnterRestaurant(int restaurant, SceneObject& house, std::string_view tapState, SceneObject& batPar) {
    PlayTapSound();
    PlayEffect("Sounds/PSnd1");
    house.Play(tapState);
    batPar.position = house.position;
    batPar.particles->Play();
    // Set before the scene changes, because SubLevelScreen reads it in OnStart.
    GlobalManager::TABLENO = restaurant;
    ReplaceScene("SubLevelScreen", 0.5f);
}

} // namespace brimvalo
