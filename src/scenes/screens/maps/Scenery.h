#pragma once

#include "engine/SceneObject.h"

// What both maps are dressed with, from the sheet "Scenery".
namespace brimvalo {

// The layers of a map. Whatever stands on the land lies between `Land` and `Marks`, by its `DepthOf`.
namespace mapLayers {

constexpr int Sky = -2000;
constexpr int Land = -1000;
constexpr int Marks = 1000;
constexpr int Air = 2000;

} // namespace mapLayers

// What stands lower in the picture is nearer.
constexpr int DepthOf(Vec2 foot) {
    return static_cast<int>(-foot.y);
}

struct NightSky {
    Rect area; // From the horizon up.
    Color afterglow;
    Vec2 moon;
    std::string skyline = "Map_Ridge";
    // How far the sky runs on past the area, to each side and above: windows wider or taller than the picture look
    // there, and the soft edges of its gradients must not show.
    Vec2 wings{100, 20};
};

// With stars, clouds, bats and a distant skyline.
void AddNightSky(SceneObject& map, const NightSky& sky);

// Fireflies and drifting mist over that part of the land.
void AddNightAir(SceneObject& map, const Rect& area);

struct Prop {
    std::string kind; // Its sprite, without "Map_".
    Vec2 at;
    float scale = 1;
};

void AddProps(SceneObject& map, std::initializer_list<Prop> props);

} // namespace brimvalo
