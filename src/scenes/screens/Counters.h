#pragma once

#include "engine/SceneObject.h"

namespace brimvalo {

struct CounterSpec {
    std::string name, labelName;
    Vec2 at; // Its middle.
    std::string icon;
    float width = 160;             // Icon and plus sign included.
    std::function<void()> onClick; // If given, the whole counter is a button, and shows a plus sign.
    std::string plusName = "Plus";
};

struct Counter {
    SceneObject& panel;
    SceneObject& label; // The panel's first child, empty at first. States: "TP_Text" and the bump "TP_TextUpdate".
};

// A dark pill that shows a balance.
Counter AddCounter(SceneObject& parent, const CounterSpec& spec);

} // namespace brimvalo
