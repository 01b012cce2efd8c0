/*
 * Makes the stock particle emitters and the small helpers that adjust a part and hand it back, so
 * that layouts can nest them in one expression.
 */
#include "scenes/kitchens/Parts.h"

namespace brimvalo {

namespace {

ParticleStyle Rising(std::string sprite, float rate, float width, Color tint) {
    return {.sprite = std::move(sprite),
            .rate = rate,
            .life = 1.1f,
            .area = Box(width, 6),
            .spread = 24,
            .speed = 60,
            .startScale = 0.3f,
            .endScale = 0.85f,
            .spin = 50,
            .tint = tint};
}

} // namespace

Part Smoke(Vec2 at, std::string name) {
    return {.name = std::move(name), .at = at, .depth = 4, .particles = Rising("Smoke", 4, 30, Color{}.Faded(0.45f))};
}

Part Bubbles(std::string name, Vec2 at, Color tint, float width) {
    // Starts from the common rising style, then shortens the life and shrinks the sprites;
    // whatever is not overridden here follows Rising.
    ParticleStyle style = Rising("Steam", 14, width, tint);
    style.life = 0.45f;
    style.startScale = 0.1f;
    style.endScale = 0.24f;
    return {.name = std::move(name), .at = at, .depth = 4, .particles = style};
}

Part Steam(Vec2 at, Color tint) {
    ParticleStyle style = Rising("Steam", 3, 30, tint.Faded(0.35f));
    style.autoPlay = true;
    return {.name = "SteamPar", .at = at, .particles = style};
}

Parts Stacked(Vec2 at, Parts layers, float scale) {
    for (Part& layer : layers) {
        // Overwrites any place or scale that a layer came with, so a layer that needs its own must
        // be set after this call.
        layer.at = at;
        layer.scale = scale;
    }
    return layers;
}

Part Acting(Part part, std::string state, Clip clip) {
    // Adds to the states already there, so calls can be nested to give a part several; InRow
    // replaces the row instead.
    part.states.push_back({std::move(state), std::move(clip)});
    return part;
}

Part InRow(Part part, std::vector<Vec2> row) {
    part.row = std::move(row);
    return part;
}

} // namespace brimvalo
