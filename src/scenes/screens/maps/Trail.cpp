/*
 * Lays out the level map's trail: a pumpkin button on each level's stop and a dotted line along
 * the road between neighbours. `AddLevelTrail` creates both under one root and returns pointers to
 * them by number, and the named animation states are there for whoever holds those pointers to
 * play. The buttons and the dots share one table of stops, so moving a stop moves its button and
 * bends the lines near it.
 */
#include "scenes/screens/maps/LevelMap.h"
#include "scenes/screens/maps/Scenery.h"

namespace brimvalo {
namespace {

// The doorstep, the fifteen levels and the next doorstep, as the road of "SL_Land" passes them. Levels 1 to 5, 6 to 10
// and 11 to 15 are each in view together where the camera glides for them.
constexpr std::array<Vec2, LevelsPerRestaurant + 2> Stops{{
    {-870, -10},
    {-830, -195},
    {-675, -205},
    {-575, -80},
    {-420, -60},
    {-345, -205},
    {-185, -215},
    {-120, -70},
    {35, -35},
    {85, -190},
    {240, -220},
    {300, -75},
    {455, -40},
    {455, -205},
    {615, -220},
    {645, -85},
    {780, 0},
}};
constexpr Vec2 RoadBelowStop{0, -14};

// The smooth curve through all stops, `t` of the way from that level to the next.
Vec2 RoadAt(int level, float t) {
    // Reads from one stop before the level to two after it, so `level` must lie between 1 and
    // `LevelsPerRestaurant` - 1.
    const Vec2 before = Stops[level - 1], from = Stops[level], to = Stops[level + 1], after = Stops[level + 2];
    // A Catmull-Rom curve, worked out as a cubic Bezier. From level 1 to 2, `leave` is {-797.5,
    // -227.5} and `arrive` about {-717.5, -224.2}; at t = 0.5 the curve is at about {-756.3,
    // -219.4}, and the dot goes 14 lower.
    const Vec2 leave = from + (to - before) / 6, arrive = to - (after - from) / 6, middle = Lerp(leave, arrive, t);
    return Lerp(Lerp(Lerp(from, leave, t), middle, t), Lerp(middle, Lerp(arrive, to, t), t), t) + RoadBelowStop;
}

SceneObject& AddLine(SceneObject& trail, int level) {
    // Eight gaps take seven dots, at 1/8 to 7/8 of the way, so none falls on the stops themselves.
    constexpr int Gaps = 8;
    SceneObject& line = trail.Add({.name = fmt::format("LvlLines_{}", level - 1), .loop = clips::Still()});
    for (int dot = 1; dot < Gaps; ++dot)
        line.Add({.at = RoadAt(level, static_cast<float>(dot) / Gaps), .sprite = "SL_Dot"});
    return line.Animate({.states = {{"SL_LineBlink", clips::Glimmer(0.2f, 0.9f)}}});
}

SceneObject& AddLevelButton(SceneObject& trail, int level) {
    SceneObject& button =
        trail.Add({.name = fmt::format("LevelBtn_{}", level), .at = Stops[level], .tapArea = Box(108, 112, {0, -6})});
    button.Add({.at = {0, -33}, .sprite = "SL_Shadow"});
    SceneObject& ring =
        button.Add({.name = "PumpkinLine", .at = {0, -30}, .sprite = "SL_Ring", .loop = clips::Hidden()});
    ring.Add({.at = {0, 34}, .scale = 1.1f, .sprite = "Map_Glow"});
    ring.Animate({.states = {{"SL_PumpkinL", clips::Pulse(0.08f, 1.2f)}}});

    // The face, number and stars hang from the pumpkin and hop with it. The shadow, the ring and
    // the tap area belong to the button and stay where they are.
    SceneObject& pumpkin = button.Add({.name = "Pumpkin", .sprite = "SL_Pumpkin", .loop = clips::Still()});
    pumpkin.Animate({.states = {{"SL_PumpkinJump", clips::Hop(24, 0.45f).Then(clips::Squash()).Every(1.2f)}}});
    // Each level shifts the blink by another 1.7, so that neighbouring pumpkins don't blink
    // together.
    pumpkin.Add({.name = "PumkinE", .at = {0, 29}, .sprite = "SL_Eyes", .loop = clips::Hidden()})
        .Animate({.states = {{"SL_PumpkinE", clips::Blink(4).From(static_cast<float>(level) * 1.7f)}}});
    pumpkin.Add({.name = "LevelNo", .at = {0, -3}, .text = "", .style = {.size = 38, .width = 72}});
    for (int job = 1; job <= JobsPerLevel; ++job) {
        // Measured from the middle star: jobs 1, 2 and 3 stand at x = -28, 0 and 28, with the
        // middle one 6 lower. The full star starts inactive, right on top of the empty one.
        const Vec2 at{28.f * static_cast<float>(job - 2), job == 2 ? -50.f : -44.f};
        pumpkin.Add({.at = at, .sprite = "UI_StarEmpty", .fit = 31});
        pumpkin.Add(
            {.name = fmt::format("LS_StarF_{}", job), .at = at, .sprite = "UI_Star", .fit = 31, .active = false});
    }
    return button;
}

} // namespace

LevelTrail AddLevelTrail(SceneObject& map) {
    SceneObject& root = map.Add({.name = "Levels", .layer = mapLayers::Marks});
    LevelTrail trail;
    // Lines are numbered from 0 and buttons from 1: `LvlLines[0]` joins `LevelBtn[1]` to
    // `LevelBtn[2]`. The last level has no line after it.
    for (int level = 1; level < LevelsPerRestaurant; ++level)
        trail.LvlLines[level - 1] = &AddLine(root, level);
    for (int level = 1; level <= LevelsPerRestaurant; ++level)
        trail.LevelBtn[level] = &AddLevelButton(root, level);
    return trail;
}

} // namespace brimvalo
