#pragma once

#include "engine/SceneObject.h"
#include "kitchens/Menu.h"

#include <map>

namespace brimvalo {

// Where a layout wants the rings of its cookers and machines, each in the space of its station.
using RingPlaces = std::map<const SceneObject*, Vec2>;

// Gives the menu's stations what no layout spells out: tap areas, rings, raw food and soot.
void FitStations(SceneObject& room, const Menu& menu, const RingPlaces& ringPlaces);

} // namespace brimvalo
