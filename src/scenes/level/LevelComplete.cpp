/*
 * Builds the pop-up for a finished level: confetti on the backdrop, and on the panel a bat with
 * three stars, a title ribbon, two rewards and two buttons. The entrance is timed by delays inside
 * the clips: the bat flies in, the rewards pop up, and the stars slam down one by one. Binding the
 * buttons and filling the reward texts are left to others, who find them by name.
 */
#include "scenes/level/Pieces.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Popups.h"
#include "scenes/widgets/ViewEdge.h"

namespace brimvalo {
namespace {

// The object shows the socket, and its child the star, which slams down into it after `delay`.
void AddStar(SceneObject& parent, const char* name, Vec2 at, float scale, float delay) {
    constexpr float Fall = 0.22f;
    // Starts three times too large, turned by 70 and invisible, and ends at rest. With the delays
    // used below, the stars land at 0.72 on the left, 1.07 in the middle and 1.42 on the right.
    const Clip slam = clips::Tween({.scale = {3, 3}, .rotation = 70, .opacity = 0}, {}, Fall, ease::In);
    // The second Add is called on the socket, so `star` is the child. Glow and sparks added to it
    // move with the falling star, while the socket stays put.
    SceneObject& star = parent.Add({.name = name, .at = at, .scale = scale, .sprite = "UI_StarEmpty", .fit = 88})
                            .Add({.name = "Star", .loop = slam.Then(clips::Squash(0.25f)).After(delay)});
    star.Add({.sprite = "UI_Glow", .loop = clips::Glimmer(0.5f, 1.2f)});
    star.Add({.at = {0, -3}, .sprite = "LC_Star", .loop = clips::Pulse(0.04f, 1.2f)});
    star.Add({.name = "Sparks"})
        .Emit({.sprite = "Spark",
               .rate = 9,
               .life = 0.9f,
               .area = Box(60, 60),
               .speed = 110,
               .endScale = 0.2f,
               .spin = 180,
               .tint = colors::Gold,
               .autoPlay = true});
}

void AddBat(SceneObject& panel) {
    constexpr float Flap = 0.9f;
    // The bob shares its period with the wings, so body and wings keep time. The flight takes 0.5,
    // just when the first star begins to fall.
    const Clip flyIn = clips::SlideIn({0, 260}, 0.5f).With(clips::Bob({0, -5}, Flap));
    SceneObject& bat = panel.Add({.name = "Bat", .at = {0, 118}, .scale = 0.94f, .loop = flyIn});
    // The side, -1 or 1, mirrors both place and swing. The flip sits on a child of its own, so
    // that a star hung on the left wing isn't mirrored with the sprite.
    const auto addWing = [&bat](const char* name, float side) -> SceneObject& {
        SceneObject& wing = bat.Add({.name = name, .at = {50 * side, 0}, .loop = clips::Swing(7 * side, Flap)});
        wing.Add({.flipped = side < 0, .sprite = "LC_Wing"});
        return wing;
    };
    // The outer stars hang on the wings and flap with them; the middle one hangs on the bat
    // itself.
    AddStar(addWing("BWingL", -1), "BStar1", {-98, 66}, 1, 0.5f);
    AddStar(addWing("BWingR", 1), "BStar3", {98, 66}, 1, 1.2f);
    bat.Add({.sprite = "LC_Bat"});
    AddStar(bat, "BStar2", {0, 116}, 1.15f, 0.85f);
}

void AddConfetti(SceneObject& parent) {
    // Across the widest view, and as thick as ever on the picture.
    const float width = Screen().Reach().x, thickness = width / Screen().canvasSize.x;
    // One emitter for each colour. Amounts grow with the width: a view 1.5 times as wide as the
    // canvas gets a burst of 21 instead of 14 and a rate of 7.5 instead of 5.
    for (const Color tint : {Rgb(0xff9a26), Rgb(0xb9f24a), Rgb(0xff5f9d), Rgb(0x6fd3ff)})
        parent.Add({.name = "Confetti"})
            .Attach<ViewEdge>(Vec2{0, 1}, Vec2{0, -20})
            .object.Emit({.sprite = "LC_Confetti",
                          .burst = static_cast<int>(std::round(14 * thickness)),
                          .rate = 5 * thickness,
                          .life = 3.6f,
                          .area = Box(width, 20),
                          .direction = -90,
                          .spread = 80,
                          .speed = 240,
                          .gravity = 30,
                          .spin = 320,
                          .tint = tint,
                          .autoPlay = true});
}

// The name gives both objects theirs: "Coin" makes "CoinS" and "CoinText". The text starts empty.
void AddReward(SceneObject& rewards, const std::string& name, float x, const char* icon) {
    SceneObject& well = rewards.Add({.name = name + "S", .at = {x, 0}, .sprite = "UI_Well", .size = {236, 96}});
    well.Add({.at = {-68, 0}, .sprite = icon, .fit = 62});
    well.Add({.name = name + "Text", .at = {34, 0}, .text = "", .style = {.size = 50, .width = 130}});
}

} // namespace

Popup AddLevelComplete(SceneObject& parent) {
    const Popup popup = AddBarePopup(parent, {.name = "LevelComplete", .backdrop = "LCompBG", .panel = "LComp"});
    // Hung on the backdrop rather than the panel, so the confetti doesn't take part in the panel's
    // own movement.
    AddConfetti(*popup.backdrop);
    SceneObject& panel = *popup.panel;
    panel.Add({.at = {0, 130}, .scale = 2, .sprite = "UI_Rays", .loop = clips::Spin(24)});
    panel.Add({.at = {0, -132}, .sprite = "UI_Card", .size = {580, 304}});
    AddBat(panel);
    AddRibbon(panel, {0, 12}, "LCTitle", "Level Complete", 400);

    SceneObject& rewards = panel.Add({.name = "Rewards", .at = {0, -104}});
    // The first state keeps the rewards still; the other waits 0.3 before they pop in.
    rewards.Animate({.states = {{"Idle", clips::Still()}, {"LC_RewardsIn", clips::PopIn().After(0.3f)}}});
    AddReward(rewards, "Coin", -126, "UI_Coin");
    AddReward(rewards, "Diamond", 126, "UI_Diamond");

    // As wide as the reward wells, and centred at the same -126 and 126, so each button lines up
    // with the well above it and 16 stays free between them.
    constexpr Vec2 Size{236, 68};
    AddButton(panel, {.name = "LCDoubleReward",
                      .at = {-126, -208},
                      .face = "UI_BtnBlue",
                      .size = Size,
                      .icon = "UI_IconVideo",
                      .text = "Coins x2"});
    AddButton(panel, {.name = "LCNext", .at = {126, -208}, .size = Size, .text = "Next"});
    return popup;
}

} // namespace brimvalo
