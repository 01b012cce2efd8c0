#pragma once

#include "engine/Scene.h"

namespace brimvalo {

// What the cameras of both maps share: they follow a drag, stay inside the picture, and glide. Attach one to the
// map's background, `BG`.
class MapCamera : public Script {
public:
    // `picture` is the map's extent in the background's own space.
    MapCamera(SceneObject& BG, Rect picture) : Script(BG), camera(BG.scene.camera), picture(picture) {}

protected:
    // Keeps the point of the map that was pressed under the pointer.
    void Drag();
    // A finger that is still down takes a new hold at the next `Drag`, so that the map doesn't jump.
    void LetGo() { touchStart.reset(); }
    void ClampCam();
    // Sideways. Until it ends, it overrides any drag.
    void GlideToX(float x);

    Camera& camera;

private:
    Rect picture;
    std::optional<Vec2> touchStart;
};

} // namespace brimvalo
