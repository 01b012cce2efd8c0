#pragma once

#include "screens/maps/MapCamera.h"

namespace brimvalo {

// The camera of the restaurant map. It pans both ways, and zooms in to half its height by pinch or wheel.
class CameraResolutionController : public MapCamera {
public:
    using MapCamera::MapCamera;

    void OnStart() override;
    void OnFrame() override;

private:
    void SetToCrntLevel();
    void Zoom(float closer);

    float maxScale = 0;
};

} // namespace brimvalo
