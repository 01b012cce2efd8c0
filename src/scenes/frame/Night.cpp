/*
 * Builds the night yard as one object, which is returned so that a scene can add to it. Its pieces
 * are added from back to front, from the sky through moon, clouds and bats to the land and its
 * mist, so the order of the calls matters.
 */
#include "scenes/frame/Night.h"

#include "scenes/widgets/Look.h"

namespace brimvalo {

void AddBat(SceneObject& sky, Vec2 at, float scale, float period) {
    // The vertical bob has half the period, so a bat with a period of 7.1 rises and falls every
    // 3.55 seconds, twice in each sweep from side to side.
    const Clip circling =
        clips::Bob({70, 0}, period).With(clips::Bob({0, 18}, period / 2)).With(clips::Swing(12, period));
    // One stroke takes 0.16 seconds; with its reverse it fills the 0.32 of Every, so the wings
    // beat without a pause. The flap is on the child, leaving the path to the parent.
    const Clip flap = clips::Tween({}, {.scale = {0.7f, 1.1f}}, 0.16f, ease::Smooth);
    sky.Add({.name = "Bat", .at = at, .loop = circling})
        .Add({.scale = scale, .sprite = "UI_Bat", .loop = flap.Then(flap.Reversed()).Every(0.32f).From(period)});
}

SceneObject& AddNight(Scene& scene) {
    scene.Use("Entry");
    SceneObject& night = scene.world.Add({.name = "Night", .realTime = true});
    night.Add({.sprite = "Entry_Sky"});
    // With no speed, a sparkle fades where it appears. Four a second for 1.6 seconds keeps about
    // six in the sky.
    night.Add({.name = "Twinkles"})
        .Emit({.sprite = "UI_Sparkle",
               .rate = 4,
               .life = 1.6f,
               .area = Box(1680, 340, {0, 240}),
               .speed = 0,
               .startScale = 0.55f,
               .endScale = 0.1f,
               .autoPlay = true});
    night.Add({.at = {372, 92}, .sprite = "Entry_Moon"});
    night.Add({.at = {400, 44}, .sprite = "Entry_Cloud", .loop = clips::Bob({70, 0}, 31)});
    // The periods 31 and 43 share no factor, so the two clouds return to the same arrangement only
    // after 1333 seconds.
    night.Add({.at = {-430, 130}, .flipped = true, .sprite = "Entry_Cloud", .loop = clips::Bob({-90, 0}, 43)});
    AddBat(night, {380, 130}, 0.9f, 7.1f);
    AddBat(night, {330, 70}, 0.55f, 9.3f);
    AddBat(night, {-380, 50}, 0.6f, 8.2f);
    night.Add({.sprite = "Entry_Land"});
    night.Add({.at = {-340, -190}, .sprite = "Entry_Mist", .loop = clips::Bob({110, 0}, 19)});
    night.Add({.at = {360, -170}, .sprite = "Entry_Mist", .loop = clips::Bob({-130, 0}, 23)});
    night.Add({.name = "Fireflies"})
        .Emit({.sprite = "UI_Sparkle",
               .rate = 5,
               .life = 3.5f,
               .area = Box(1680, 220, {0, -200}),
               .spread = 140,
               .speed = 22,
               .startScale = 0.4f,
               .endScale = 0.2f,
               .tint = colors::Gold,
               .autoPlay = true});
    return night;
}

} // namespace brimvalo
