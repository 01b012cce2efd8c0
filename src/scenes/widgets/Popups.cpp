/*
 * Builds pop-ups in layers: an inactive root holds a dimming backdrop and, in front of it, a panel
 * that pops in and out. AddBarePopup makes these parts and returns pointers to them. AddPopup
 * builds on it by putting a card into the panel and, if there is a title, a ribbon on the card.
 * Opening and closing are only defined here as named states; whoever holds the Popup has to
 * activate the root and play them.
 */
#include "scenes/widgets/Popups.h"

namespace brimvalo {

SceneObject& AddBackdrop(SceneObject& parent, const std::string& name) {
    // The extra 4 units let the backdrop stick out past the edges of the reach, so no bright seam
    // shows there.
    const Vec2 size = Screen().Reach() + Vec2{4, 4};
    SceneObject& backdrop = parent.Add({.name = name,
                                        .sprite = "Solid",
                                        .size = size,
                                        .tint = colors::Night.Faded(0.7f),
                                        .tapArea = Box(size.x, size.y)});
    // The fade ends after 0.15 + 0.35 = 0.5 seconds, later than the panel, which closes in 0.35.
    return backdrop.Animate({.states = {{"UI_PopupBG", clips::Still()},
                                        {"UI_PopBG", clips::FadeIn(0.2f)},
                                        {"UI_PopupBGOut", clips::FadeOut(0.35f).After(0.15f)}}});
}

SceneObject& AddRibbon(SceneObject& parent, Vec2 at, const std::string& name, const std::string& title, float width) {
    constexpr float NarrowRoom = 270, WideRoom = 400;
    // The requested width only picks one of two ribbons, and a width of exactly 270 still gets the
    // narrow one. AddPopup passes the card's width less 330: the default of 520 gives 190, and a
    // card has to be wider than 600 for the wide ribbon.
    const bool wide = width > NarrowRoom;
    parent.Add({.name = "Ribbon", .at = at, .sprite = wide ? "UI_RibbonWide" : "UI_Ribbon"});
    return parent.Add({.name = name,
                       .at = at + Vec2{0, 5},
                       .text = title,
                       .style = {.size = 38, .width = wide ? WideRoom : NarrowRoom}});
}

Popup AddBarePopup(SceneObject& parent, const PopupSpec& spec) {
    SceneObject& root = parent.Add({.name = spec.name, .layer = spec.layer, .realTime = true, .active = false});
    SceneObject& backdrop = AddBackdrop(root, spec.backdrop);
    const Clip open = clips::PopIn(0.35f), close = clips::PopOut(0.35f);
    // The opening states are the same clip under different names. They are entries, which keeps
    // the panel from taking presses until it is in; the closing states are not.
    const auto opening = [&open](const char* name) {
        return Animation::State{.name = name, .clip = open, .entry = true};
    };
    // A sibling of the backdrop, not its parent, so the dimming stays at full size while the panel
    // grows and shrinks.
    SceneObject& panel = root.Add({.name = spec.panel});
    panel.Animate({.states = {{"Idle", clips::Still()},
                              opening("UI_Popup"),
                              opening("UI_PopupOpen"),
                              opening("MsgPopOpen"),
                              {"UI_PopupClose", close},
                              {"MsgPopClose", close}}});
    return {&root, &backdrop, &panel};
}

CardPopup AddPopup(SceneObject& parent, const PopupSpec& spec) {
    const Popup popup = AddBarePopup(parent, spec);
    // The ribbon belongs to the card and moves with it. With the default height of 380 it sits 190
    // - 8 = 182 above the card's middle.
    SceneObject& card = popup.panel->Add({.name = spec.card, .at = {0, -14}, .sprite = "UI_Card", .size = spec.size});
    // The wide ribbon's tails need a card of 600 to leave room for the close button.
    if (spec.title) AddRibbon(card, {0, spec.size.y / 2 - 8}, spec.titleName, *spec.title, spec.size.x - 330);
    return {popup, card};
}

} // namespace brimvalo
