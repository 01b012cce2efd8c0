/*
 * Builds a pill with an icon on its left and a label for the number, and turns the whole panel
 * into a button with a plus sign when an action is given.
 */
#include "scenes/screens/Counters.h"

#include "engine/Controls.h"
#include "scenes/widgets/Look.h"

namespace brimvalo {

Counter AddCounter(SceneObject& parent, const CounterSpec& spec) {
    // At the default width of 160 the label is 92 wide and sits at 14; a plus sign takes 24 of
    // that, which leaves 68 at 2.
    const float half = spec.width / 2, plusRoom = spec.onClick ? 24 : 0;
    SceneObject& panel =
        parent.Add({.name = spec.name, .at = spec.at, .sprite = "UI_Pill", .size = {spec.width - 16, 42}});
    SceneObject& label = panel.Add({.name = spec.labelName,
                                    .at = {14 - plusRoom / 2, 0},
                                    .text = "",
                                    .style = {.size = 26, .width = spec.width - 68 - plusRoom}});
    const Clip swell = clips::Tween({}, {.scale = {1.35f, 1.35f}}, 0.33f, ease::Smooth);
    // The bump grows to 1.35 and then runs the same clip backwards, so it ends at the size it
    // began with.
    label.Animate({.states = {{"TP_Text", clips::Still()}, {"TP_TextUpdate", swell.Then(swell.Reversed())}}});
    panel.Add({.name = "Icon", .at = {22 - half, 0}, .sprite = spec.icon, .fit = 48});
    if (spec.onClick) {
        panel.Add({.name = spec.plusName, .at = {half - 17, 0}, .sprite = "UI_Plus"});
        panel.tapArea = Box(spec.width, Fingertip);
        panel.Attach<Button>(spec.onClick);
    }
    return {panel, label};
}

} // namespace brimvalo
