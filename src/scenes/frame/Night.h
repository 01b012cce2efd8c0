#pragma once

#include "engine/Scene.h"

namespace brimvalo {

// The moonlit yard of the monsters' inn, with its clouds, bats and fireflies. Add to it what stands in the yard.
SceneObject& AddNight(Scene& scene);

// Midway between the two pumpkins at the foot of the yard, so that a line set there has as much room on each side.
constexpr float BetweenTheYardsPumpkins = -39;

// A bat that circles that place once in `period` seconds.
void AddBat(SceneObject& sky, Vec2 at, float scale, float period);

} // namespace brimvalo
