#pragma once

#include "core/SettingToggles.h"

namespace brimvalo {

struct ButtonSpec {
    std::string name;
    Vec2 at;
    std::string face = "UI_BtnGreen";
    Vec2 size; // Stretches a wide face.
    float scale = 1;
    std::string icon;                // The child "Icon": in the middle, or before the text.
    std::optional<std::string> text; // The child "Text".
    std::function<void()> onClick;
    bool active = true;
};

// Its tap area is its face, and never smaller than a fingertip. It has the `EntryStates`.
SceneObject& AddButton(SceneObject& parent, const ButtonSpec& spec);

// The red cross of a pop-up.
SceneObject& AddCloseButton(SceneObject& parent, const std::string& name, Vec2 at, std::function<void()> onClick);

// The three switches of the settings, captioned, in a well of 450 by 160.
SettingToggles AddSettingToggles(SceneObject& parent, Vec2 at);

// For what pops in shortly after its pop-up: "UI_PBtnS1In" to "UI_PBtnS3In", "UI_PClose1In" to "UI_PClose3In" and
// "SettingTgl1" to "SettingTgl5". What plays one takes no press until it is in.
Animation EntryStates();

} // namespace brimvalo
