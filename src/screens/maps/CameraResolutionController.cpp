/*
 * Places the restaurant map for the screen's shape, glides to the furthest restaurant reached, and
 * then handles panning and zooming in each frame. OnStart must store the camera's initial size
 * before any zoom, because that size is the outer limit. Touch and wheel zooming both end in Zoom,
 * which keeps the size and position within bounds.
 */
#include "screens/maps/CameraResolutionController.h"

#include "core/GlobalManager.h"
#include "core/Keys.h"
#include "engine/Input.h"
#include "engine/StoredSettings.h"
#include "tables/UpgradeManager.h"

namespace brimvalo {
namespace {

constexpr float ZoomPerNotch = 25;

struct Placement {
    Vec2 background;
    float scale;
    Vec2 camera;
    std::array<float, RestaurantCount> glideTargets; // By the furthest restaurant reached.
};

const Placement& PlacementOfAspect() {
    static constexpr Placement Normal{
        {1443, 0}, 0.68f, {295, 0}, {300, 300, 300, 850, 850, 2000, 2000, 2000, 2000, 2500}};
    static constexpr Placement Wide{
        {1404, -61}, 0.55f, {610, -59}, {610, 610, 610, 610, 610, 1950, 1950, 1950, 1950, 1950}};
    static constexpr Placement ExtraWide{
        {1286, -61}, 0.55f, {620, -61}, {620, 620, 620, 620, 620, 1900, 1900, 1900, 1900, 1900}};
    return *GlobalManager::ByAspect(&Normal, &Wide, &ExtraWide);
}

// How many pixels two fingers have moved apart in this frame.
float Spread(const InputState::Touch& a, const InputState::Touch& b) {
    // The earlier distance is rebuilt by undoing both moves. Fingers now at x 100 and 300 that
    // moved by -10 and +10 were 180 apart and are 200 now, which gives 20; pinching together gives
    // a negative result.
    const Vec2 apart = a.position - b.position;
    return apart.Length() - (apart - a.moved + b.moved).Length();
}

} // namespace

void CameraResolutionController::OnStart() {
    const Placement& placement = PlacementOfAspect();
    object.position = placement.background;
    object.scale = {placement.scale, placement.scale};
    camera.position = placement.camera;
    maxScale = camera.size;
    SetToCrntLevel();
}

void CameraResolutionController::OnFrame() {
    if (const auto& touches = Input().Touches(); touches.size() == 2) {
        // With two fingers down Drag is not called, so a pinch does not pan the map as well.
        LetGo();
        Zoom(Spread(touches[0], touches[1]));
    } else {
        Drag();
    }
    Zoom(Input().Wheel() * ZoomPerNotch);
}

void CameraResolutionController::SetToCrntLevel() {
    int reached = 0;
    // Counting stops at the first restaurant whose stored value is not 1, even if later ones have
    // it. Four in a row pick index 3, which is 850 in Normal; none at all falls back to index 0.
    while (reached < RestaurantCount && Settings().GetInt(keys::HotelLock(reached + 1)) == 1)
        ++reached;
    GlideToX(PlacementOfAspect().glideTargets[std::max(reached, 1) - 1]);
}

void CameraResolutionController::Zoom(float closer) {
    // A smaller size means a closer view, so a positive value is subtracted. The position is
    // clamped afterwards because the visible area has changed.
    camera.size = std::clamp(camera.size - closer, maxScale / 2, maxScale);
    ClampCam();
}

} // namespace brimvalo
