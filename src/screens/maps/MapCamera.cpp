#include "screens/maps/MapCamera.h"

#include "engine/Input.h"
#include "screens/Glide.h"

namespace brimvalo {
namespace {

constexpr float GlideSeconds = 0.5f;

// Unlike std::clamp it may be given a view that is, by a rounding error, larger than the map.
float Limit(float value, float least, float most) {
    return std::max(least, std::min(value, most));
}

} // namespace

void MapCamera::Drag() {
    if (!Input().Held()) return LetGo();
    const Vec2 under = camera.ToWorld(Input().Position());
    if (!touchStart) touchStart = under;
    camera.position += *touchStart - under;
    ClampCam();
}

void MapCamera::ClampCam() {
    const Rect map = object.ToRoot()(picture);
    const Vec2 least = map.min + camera.Extent(), most = map.max - camera.Extent();
    camera.position = {Limit(camera.position.x, least.x, most.x), Limit(camera.position.y, least.y, most.y)};
}

void MapCamera::GlideToX(float x) {
    object.Start(Glide(GlideSeconds, [this, from = camera.position, x](float t) {
        camera.position = {std::lerp(from.x, x, t), from.y};
    }));
}

} // namespace brimvalo
