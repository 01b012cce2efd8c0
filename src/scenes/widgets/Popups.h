#pragma once

#include "core/Popup.h"
#include "scenes/widgets/Look.h"

namespace brimvalo {

struct PopupSpec {
    std::string name;                  // The whole, hidden at first.
    std::string backdrop, panel, card; // The names of its parts; the card lies in the panel.
    Vec2 size{520, 380};               // Of the card. Up to 500 high fits every screen with a title.
    std::optional<std::string> title;  // On a ribbon across the card's top.
    std::string titleName = "Title";
    int layer = layers::Popups;
};

struct CardPopup : Popup {
    SceneObject& card; // What the pop-up shows goes here.

    // Where the close button belongs.
    Vec2 Corner() const { return card.size / 2 - Vec2{16, 18}; }
};

// A framed card over a dimmed backdrop. It animates in real time.
CardPopup AddPopup(SceneObject& parent, const PopupSpec& spec);

// The same without card and title, for a pop-up with a shape of its own.
Popup AddBarePopup(SceneObject& parent, const PopupSpec& spec);

// Dims the whole picture and takes its taps. States: "UI_PopupBG" (at rest), "UI_PopBG" and "UI_PopupBGOut".
SceneObject& AddBackdrop(SceneObject& parent, const std::string& name);

// A ribbon that is wide enough for `width` units of title; returns the title's label.
SceneObject& AddRibbon(SceneObject& parent, Vec2 at, const std::string& name, const std::string& title, float width);

} // namespace brimvalo
