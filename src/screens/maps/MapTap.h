#pragma once

#include "engine/Scene.h"

namespace brimvalo {

// Tells a tap on a map from a drag, a pinch and a press on a control that lies over the map.
class MapTap {
public:
    // Ask in every frame: the object of the scene's world that has just been tapped, or null.
    SceneObject* Poll(Scene& scene);

private:
    std::optional<Vec2> beganPos; // While the press may still become a tap.
};

// Answers a tap on a restaurant's house, and leaves for that restaurant's level map.
void EnterRestaurant(int restaurant, SceneObject& house, std::string_view tapState, SceneObject& batPar);

} // namespace brimvalo
