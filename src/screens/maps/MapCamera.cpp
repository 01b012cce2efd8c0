#include "screens/maps/MapCamera.h"

#include "engine/Input.h"
#include "screens/Glide.h"

namespace brimvalo {
namespace {

constexpr float GlideSeconds = 0.5f;

// A view that is larger than the map, such as a tall window's, may rest wherever it shows the whole map.
float Limit(float value, float least, float most) {
    return std::clamp(value, std::min(least, most), std::max(least, most));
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
    // The window's view, which may reach past the picture, never passes the map's edge.
    const Vec2 least = map.min + camera.ViewExtent(), most = map.max - camera.ViewExtent();
    camera.position = {Limit(camera.position.x, least.x, most.x), Limit(camera.position.y, least.y, most.y)};
}

void MapCamera::GlideToX(float x) {
    object.Start(Glide(GlideSeconds, [this, from = camera.position, x](float t) {
        camera.position = {std::lerp(from.x, x, t), from.y};
    }));
}

} // namespace brimvalo
