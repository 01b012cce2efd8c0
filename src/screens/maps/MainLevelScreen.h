#pragma once

#include "screens/maps/MapTap.h"

namespace brimvalo {

// The map of the ten restaurants, all of which are open.
class MainLevelScreen : public Script {
public:
    struct Wiring {
        SceneObject& OpenObj; // Holds "House_1" to "House_10".
        SceneObject& BatPar;
    };

    MainLevelScreen(SceneObject& object, Wiring wiring) : Script(object), wiring(wiring) {}

    // Marks the restaurants that have been reached, so it must start before the camera does.
    void OnStart() override;
    void OnFrame() override;

    static void BackCall();

private:
    Wiring wiring;
    MapTap tap;
};

} // namespace brimvalo
