/*
 * Builds the tappable widgets that screens and pop-ups share. AddButton does the main work: it
 * sizes the tap area, attaches the click handler and lays out an optional icon and text, and
 * AddCloseButton is a call to it with a fixed face. AddSettingToggles places three captioned
 * switches in a well and returns their Toggle scripts. Buttons and switches both carry the
 * EntryStates, so a pop-up can let them pop in one after another.
 */
#include "scenes/widgets/Buttons.h"

#include "scenes/widgets/Look.h"

namespace brimvalo {
namespace {

// Green while on, grey and struck through while off.
Toggle& AddSettingToggle(SceneObject& parent, const std::string& name, Vec2 at, const std::string& icon) {
    // The tap area is in the switch's own units, so 64 at a scale of 1.4 spans 89.6 on the canvas,
    // which is above Fingertip.
    SceneObject& toggle =
        parent.Add({.name = name, .at = at, .scale = 1.4f, .sprite = "UI_RoundGrey", .tapArea = Box(64, 64)});
    SceneObject& on = toggle.Add({.name = "On", .sprite = "UI_RoundGreen"});
    // Between "On" and "Off" on purpose: children added later are drawn in front, so the icon
    // shows on the green face and the strike lies over the icon.
    toggle.Add({.name = "Icon", .sprite = icon});
    SceneObject& off = toggle.Add({.name = "Off", .sprite = "UI_IconOff"});
    return toggle.Animate(EntryStates()).Attach<Toggle>(&on, &off);
}

} // namespace

Animation EntryStates() {
    Animation entry{.states = {{"Idle", clips::Still()}}};
    // Numbers run from 1 and the first has no extra delay: "SettingTgl3" starts after 0.1 + 0.04 *
    // 2 = 0.18 seconds. The pattern is only known at run time, hence fmt::runtime.
    const auto add = [&entry](const char* pattern, int count, float first, float step) {
        for (int number = 1; number <= count; ++number)
            entry.states.push_back({.name = fmt::format(fmt::runtime(pattern), number),
                                    .clip = clips::PopIn().After(first + step * static_cast<float>(number - 1)),
                                    .entry = true});
    };
    add("UI_PBtnS{}In", 3, 0.2f, 0.03f);
    add("UI_PClose{}In", 3, 0.25f, 0.03f);
    add("SettingTgl{}", 5, 0.1f, 0.04f);
    return entry;
}

SceneObject& AddButton(SceneObject& parent, const ButtonSpec& spec) {
    SceneObject& button = parent.Add({.name = spec.name,
                                      .at = spec.at,
                                      .scale = spec.scale,
                                      .sprite = spec.face,
                                      .size = spec.size,
                                      .active = spec.active});
    const Rect face = button.SpriteBounds();
    // The button's scale also applies to its tap area, so the minimum is divided by it: at 0.5 the
    // box is 160 wide and covers 80 on the canvas. The scale must not be 0. The union lets a wide,
    // low face keep its width and grow only in height.
    button.tapArea = face.Union(Box(Fingertip / spec.scale, Fingertip / spec.scale));
    button.Animate(EntryStates()).Attach<Button>(spec.onClick);

    // Without text the icon sits in the middle at its own size, and with neither the face stands
    // alone, as for the close button.
    if (!spec.text) {
        if (!spec.icon.empty()) button.Add({.name = "Icon", .sprite = spec.icon});
        return button;
    }
    // The face's lip takes up its lowest part, so what is on it sits a little high.
    constexpr float Lift = 3, Margin = 30;
    // With an icon the label moves 22 to the right and loses 44 of its width: a face of 200 leaves
    // 200 - 30 - 44 = 126 for the text.
    const float iconRoom = spec.icon.empty() ? 0 : 44;
    SceneObject& text = button.Add({.name = "Text",
                                    .at = {iconRoom / 2, Lift},
                                    .text = spec.text,
                                    .style = {.size = 30, .width = face.Size().x - Margin - iconRoom}});
    // Needs the finished label, whose layout tells where the text really begins. Those bounds
    // count from the label's place, 22 to the right, so the icon's middle is 26 left of the text.
    // At a size of 38 that leaves a gap of 7.
    if (!spec.icon.empty())
        button.Add({.name = "Icon", .at = {text.label->layout.bounds.min.x - 4, Lift}, .sprite = spec.icon, .fit = 38});
    return button;
}

SceneObject& AddCloseButton(SceneObject& parent, const std::string& name, Vec2 at, std::function<void()> onClick) {
    return AddButton(parent, {.name = name, .at = at, .face = "UI_Close", .onClick = std::move(onClick)});
}

SettingToggles AddSettingToggles(SceneObject& parent, Vec2 at) {
    parent.Add({.at = at, .sprite = "UI_Well", .size = {450, 160}});
    // Columns are 140 apart and captions at most 130 wide, so neighbours keep a gap of 10.
    const auto add = [&](const char* name, float x, const char* icon, const char* caption) -> Toggle& {
        parent.Add({.at = at + Vec2{x, -52}, .text = caption, .style = BodyText(130, 1, 26)});
        return AddSettingToggle(parent, name, at + Vec2{x, 20}, icon);
    };
    // Braces evaluate from left to right, so the switches are added in this order, which must
    // match the members of SettingToggles.
    return {add("EffectTgl", -140, "UI_IconEffects", "Sounds"), add("MusicTgl", 0, "UI_IconMusic", "Music"),
            add("VibrateTgl", 140, "UI_IconVibrate", "Vibration")};
}

} // namespace brimvalo
