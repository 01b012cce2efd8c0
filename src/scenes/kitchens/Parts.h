#pragma once

#include "engine/SceneObject.h"

// What a restaurant's scene file is written in: trees of sprites and positions. The menu says which of them are
// stations; their tap areas, rings, animation states and what shows at first follow from it.
namespace brimvalo {

struct Part {
    std::string name; // The sprite's name if not given.
    std::string sprite;
    Vec2 at;
    // Makes a copy at each of these places, moved by `at` and called `name` + "_0", "_1" and so on. Within a copy,
    // "{i}" and "{n}" in the names of parts, sprites and states stand for its index and its number.
    std::vector<Vec2> row;
    float scale = 1;
    Vec2 stretch{1, 1};
    bool flipped = false;
    float rotation = 0;
    Color tint;
    int depth = 0; // From -4, behind all that has a higher depth, to 4. Otherwise later parts are in front.

    Rect tapArea;             // Of a station. All that it draws if not given.
    std::optional<Vec2> ring; // Of a cooker or machine. Its top right corner if not given.

    std::optional<Clip> loop;             // What it does while no other state is played.
    std::vector<Animation::State> states; // Clips of its own for states of the menu, in place of the stock ones.
    std::optional<ParticleStyle> particles;

    std::vector<Part> parts;
};

using Parts = std::vector<Part>;

// Emitters for the menu to start and stop.
Part Smoke(Vec2 at, std::string name = "SmokePar");
Part Bubbles(std::string name, Vec2 at, Color tint = {}, float width = 40);
// An emitter that never stops.
Part Steam(Vec2 at, Color tint = {});

// The same part at each place of a row.
Part InRow(Part part, std::vector<Vec2> row);

// The layers of a dish, all about one place on their plate.
Parts Stacked(Vec2 at, Parts layers, float scale = 1);

// The part with a clip of its own for one state of the menu.
Part Acting(Part part, std::string state, Clip clip);

struct KitchenLayout {
    Parts wall;    // In front of the wall and behind the customers.
    Parts worktop; // In front of the counter. A tag-driven kitchen has a "Dustbin" here.
};

} // namespace brimvalo
