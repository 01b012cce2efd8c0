/*
 * Adds an inactive ring sprite with two parts on it, ProgB, which fills radially, and ProgF, and
 * hands back the ring, so that the caller can switch it on when it is needed.
 */
#include "scenes/level/ProgressRing.h"

namespace brimvalo {

SceneObject& AddProgressRing(SceneObject& parent, Vec2 at, const std::string& name) {
    constexpr int OverStations = 20;
    SceneObject& ring = parent.Add({.name = name,
                                    .at = at,
                                    .sprite = "PA_Prog1",
                                    .layer = OverStations,
                                    .loop = clips::PopIn(0.2f),
                                    .active = false});
    ring.Add({.name = "ProgB", .sprite = "PA_ProgB1", .fillKind = Fill::Radial});
    ring.Add({.name = "ProgF", .sprite = "PA_ProgF1"});
    return ring;
}

} // namespace brimvalo
