#include "scenes/screens/maps/Scenery.h"

#include "engine/Random.h"
#include "scenes/frame/Night.h"

namespace brimvalo {
namespace {

constexpr float SkylineWidth = 1040; // A little less than its drawing, so that neighbours overlap.

// One place in each of `count` columns of the area, and the same ones at every visit.
std::vector<Vec2> Scatter(const Rect& area, int count) {
    RandomStream random(count);
    const float column = area.Size().x / static_cast<float>(count);
    std::vector<Vec2> places;
    for (float left = area.min.x; std::ssize(places) < count; left += column)
        places.push_back({random.Between(left, left + column), random.Between(area.min.y, area.max.y)});
    return places;
}

Clip OutOfStep(const Clip& clip) {
    return clip.From(DecorRandom().Between(0, 60));
}

// Where the sky runs on past the map's area. Spread by rule, to leave the decor's random draws, and so the area's own
// stars and clouds, as they were.
void AddWingStars(SceneObject& sky, const Rect& wing) {
    for (float x = wing.min.x + 30; x < wing.max.x; x += 60)
        sky.Add({.at = {x, std::lerp(wing.min.y, wing.max.y, std::fmod(std::abs(x) * 0.37f, 1.f))},
                 .scale = 0.5f,
                 .sprite = "Map_Twinkle",
                 .loop = clips::Glimmer(0.25f, 3).From(x)});
}

} // namespace

void AddNightSky(SceneObject& map, const NightSky& sky) {
    SceneObject& root = map.Add({.name = "Sky", .layer = mapLayers::Sky});
    const Rect& area = sky.area;
    const float horizon = area.min.y;
    // Stretched this far, the soft edges of the two gradients would show if they ended with the map.
    const float width = area.Size().x + 2 * sky.wings.x, middle = area.Centre().x;
    root.Add({.at = {middle, area.Centre().y}, .sprite = "Map_Sky", .size = {width, area.Size().y + 40}});
    root.Add({.at = {middle, horizon + 100}, .sprite = "Map_Afterglow", .size = {width, 200}, .tint = sky.afterglow});
    // Above the 20 units that the sky itself overhangs, its darkest blue runs on.
    if (const float cap = sky.wings.y - 20; cap > 0)
        root.Add({.at = {middle, area.max.y + 20 + cap / 2},
                  .sprite = "Solid",
                  .size = {width, cap + 2},
                  .tint = Rgb(0x141042)});
    AddWingStars(root, {{area.min.x - sky.wings.x, horizon + 130}, {area.min.x, area.max.y}});
    AddWingStars(root, {{area.max.x, horizon + 130}, {area.max.x + sky.wings.x, area.max.y}});

    for (const Vec2 at : Scatter({{area.min.x, horizon + 100}, area.max}, 48))
        root.Add({.at = at,
                  .scale = DecorRandom().Between(0.3f, 0.75f),
                  .sprite = "Map_Twinkle",
                  .loop = OutOfStep(clips::Glimmer(0.25f, 3))});

    SceneObject& moon = root.Add({.name = "Moon", .at = sky.moon, .scale = area.Size().y / 400});
    moon.Add({.scale = 1.6f, .sprite = "Map_Glow", .loop = clips::Pulse(0.05f, 5)});
    moon.Add({.sprite = "Map_Moon"});
    for (const Vec2 at : Scatter({{area.min.x, horizon + 90}, area.max - Vec2{0, 50}}, 7))
        root.Add({.at = at,
                  .flipped = at.x > 0,
                  .sprite = "Map_Cloud",
                  .tint = Rgb(0x9a78d8).Faded(0.25f),
                  .loop = OutOfStep(clips::Bob({60, 0}, 30))});
    AddBat(moon, {20, 20}, 0.8f, 7);
    AddBat(moon, {-90, 46}, 0.5f, 5);

    const float first = area.min.x - SkylineWidth * std::ceil(sky.wings.x / SkylineWidth);
    for (float left = first; left < area.max.x; left += SkylineWidth)
        root.Add({.at = {left + SkylineWidth / 2, horizon + 24}, .sprite = sky.skyline});
}

void AddNightAir(SceneObject& map, const Rect& area) {
    SceneObject& air = map.Add({.name = "Air", .layer = mapLayers::Air});
    for (const Vec2 at : Scatter(area, 8))
        air.Add({.at = at,
                 .sprite = "Map_Mist",
                 .tint = Rgb(0xcfe0ff).Faded(0.2f),
                 .layer = mapLayers::Marks - 1,
                 .loop = OutOfStep(clips::Drift({180, 0}, 22))});
    for (const Vec2 at : Scatter(area, 22)) {
        const Clip wander = clips::Bob({26, 0}, 7).With(clips::Bob({0, 14}, 4.3f));
        air.Add({.at = at, .sprite = "Map_Firefly", .loop = OutOfStep(wander.With(clips::Glimmer(0, 3.4f)))});
    }
}

void AddProps(SceneObject& map, std::initializer_list<Prop> props) {
    for (const Prop& prop : props) {
        const bool sways = prop.kind == "Tree" || prop.kind == "Pine" || prop.kind.starts_with("Tall");
        SceneObject& object =
            map.Add({.at = prop.at, .scale = prop.scale, .sprite = "Map_" + prop.kind, .layer = DepthOf(prop.at)});
        if (sways) object.Animate({.states = {{"Idle", OutOfStep(clips::Swing(1.2f, 4.5f))}}});
    }
}

} // namespace brimvalo
