#pragma once

#include "screens/maps/MapCamera.h"

namespace brimvalo {

// The camera of the level map. It pans sideways only.
class LevelScreenCamController : public MapCamera {
public:
    using MapCamera::MapCamera;

    // Drags are ignored while the level map keeps this set.
    bool ScrollTouch = false;

    void OnStart() override;
    void OnFrame() override;

    // Glides to the part of the map that holds that level, 0 to 15.
    void SetToCrntLevel(int level);
};

} // namespace brimvalo
