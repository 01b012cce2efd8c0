/*
 * Builds the living backdrop of the title screen on top of the night scene from AddNight: a cat, a
 * waiter and a cauldron over a fire. Everything moves through looping clips and a particle
 * emitter, so nothing needs updating once it is built. AddTitleYard runs the helpers and passes on
 * the cauldron, which the caller makes the Play button.
 */
#include "scenes/screens/TitleYard.h"

#include "scenes/frame/Night.h"

namespace brimvalo {
namespace {

// Flames right of the fire's middle are mirrored, so the two sides don't show the same picture.
// The swing lasts 1.7 times the pulse, about 0.9 seconds for a period of 0.53, which keeps the
// flicker from looking regular.
void AddFlame(SceneObject& fire, Vec2 at, float scale, float period) {
    fire.Add({.at = at,
              .scale = scale,
              .flipped = at.x > 0,
              .sprite = "Title_Flame",
              .loop = clips::Pulse(0.12f, period).With(clips::Swing(7, period * 1.7f))});
}

SceneObject& AddCauldron(SceneObject& yard) {
    yard.Add({.at = {0, -130}, .scale = 2.4f, .sprite = "UI_Glow", .loop = clips::Glimmer(0.6f, 1.7f)});
    // The squash waits 1.4 seconds and lasts 0.6, which fills its cycle of 2 exactly. Ladle,
    // eyeball and bubbles are children of the cauldron and squash along with it, while the glow
    // and the fire belong to the yard and keep still.
    SceneObject& play = yard.Add({.name = "Play",
                                  .at = {0, -136},
                                  .sprite = "Title_Cauldron",
                                  .tapArea = Box(250, 200),
                                  .loop = clips::Squash(0.07f, 0.6f).After(1.4f).Every(2)});
    play.Add({.at = {26, 58}, .sprite = "Title_Ladle", .loop = clips::Bob({30, 0}, 3).With(clips::Swing(-14, 3))});
    play.Add(
        {.at = {-50, 68}, .sprite = "Title_Eyeball", .loop = clips::Bob({5, 3}, 2.2f).With(clips::Swing(20, 3.1f))});
    // At 4 bubbles a second that live 1.5 seconds each, about 6 are in the air at once.
    play.Add({.name = "Bubbles"})
        .Emit({.sprite = "Title_Bubble",
               .rate = 4,
               .life = 1.5f,
               .area = Box(140, 10, {0, 62}),
               .spread = 30,
               .speed = 70,
               .startScale = 0.4f,
               .endScale = 1.1f,
               .autoPlay = true});

    SceneObject& fire = yard.Add({.name = "Fire", .at = {0, -256}, .sprite = "Title_Logs"});
    // Each flame has a period of its own, so the four never settle into one rhythm.
    AddFlame(fire, {-56, -2}, 0.8f, 0.53f);
    AddFlame(fire, {56, -2}, 0.85f, 0.61f);
    AddFlame(fire, {-22, -4}, 0.7f, 0.47f);
    AddFlame(fire, {18, -6}, 0.75f, 0.71f);
    return play;
}

void AddStaff(SceneObject& yard) {
    // An object without a sprite that holds the cat together: tail and body can move separately,
    // yet share one position. The eyes hang on the body.
    SceneObject& cat = yard.Add({.name = "Cat", .at = {-206, -258}});
    cat.Add({.at = {-22, 10}, .sprite = "Title_CatTail", .loop = clips::Swing(13, 2.4f)});
    cat.Add({.sprite = "Title_Cat"}).Add({.at = {0, 75}, .sprite = "Title_CatEyes", .loop = clips::Blink(3.7f)});
    yard.Add(
        {.at = {262, -128}, .sprite = "Title_Waiter", .loop = clips::Bob({0, 10}, 2.8f).With(clips::Swing(3, 4.1f))});
}

} // namespace

SceneObject& AddTitleYard(Scene& scene) {
    SceneObject& yard = AddNight(scene);
    AddStaff(yard);
    // Comes last because its result is also the result of this function.
    return AddCauldron(yard);
}

} // namespace brimvalo
