#pragma once

#include "screens/maps/Energy.h"
#include "screens/maps/JobPopup.h"
#include "screens/maps/LevelScreenCamController.h"
#include "screens/maps/LevelTrail.h"
#include "screens/maps/MapTap.h"

namespace brimvalo {

// The level map of one restaurant, where a tap on a level chooses its next job. Every level can be played.
class SubLevelScreen : public Script {
public:
    using Houses = std::array<SceneObject*, RestaurantCount>; // From restaurant 1 on.

    struct Wiring {
        LevelTrail trail;
        Houses OpenHouse, OpenHouse2; // At the start of the trail, and at its end, where they can be tapped.
        SceneObject& BatPar;
        LevelScreenCamController& camera;
        Energy& energy;
        JobPopup& job;
    };

    SubLevelScreen(SceneObject& object, Wiring wiring) : Script(object), wiring(wiring) {}

    void OnStart() override;
    void OnFrame() override;

    static void BackCall();

private:
    bool IsBlocked() const;
    void ChooseJob(int level);

    Wiring wiring;
    MapTap tap;
    SceneObject* nextHouse = nullptr; // The last restaurant has none.
};

} // namespace brimvalo
