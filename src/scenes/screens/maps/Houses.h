#pragma once

#include "engine/SceneObject.h"

namespace brimvalo {

// How a restaurant presents itself on the maps.
struct District {
    const char* name;
    Color ground, afterglow; // Of its level map.
};

const District& DistrictOf(int restaurant);

struct HouseSpec {
    int restaurant;
    std::string name;
    Vec2 at; // Its doorstep.
    float scale;
    std::string tapState; // A house without one can't be tapped.
};

// The restaurant's house with all that moves on it, and its name board.
SceneObject& AddHouse(SceneObject& map, const HouseSpec& spec);

// "BatPar": the bats that a tap startles out of a house, once it is moved to the house's position.
SceneObject& AddStartledBats(SceneObject& map);

} // namespace brimvalo
