#pragma once

#include "engine/Display.h"
#include "engine/Font.h"

// What keeps all screens looking alike.
namespace brimvalo {

namespace colors {

constexpr Color White{};
constexpr Color Ink = Rgb(0x2a1233);
constexpr Color Night = Rgb(0x16082a);
constexpr Color Plum = Rgb(0x4a2288);
constexpr Color Gold = Rgb(0xffec7a);

} // namespace colors

// The layers of the canvas, which all loaded scenes share. Panels and counters lie on 0.
namespace layers {

constexpr int Popups = 100;
constexpr int Shop = 200;
constexpr int Messages = 400;
constexpr int Fade = 500;
constexpr int DeviceViews = 600;

} // namespace layers

// The least that a tap area spans each way, in canvas units: 44 CSS px on a small phone held sideways beside its
// notch, where the picture shrinks to 750 by 369 px.
constexpr float Fingertip = 80;

// Dark running text, for a pop-up's light card.
constexpr TextStyle BodyText(float width, int lines = 3, float size = 28) {
    return {.size = size, .color = colors::Plum, .outline = NoOutline, .width = width, .lines = lines};
}

// A point that keeps to an edge or corner in every aspect class: {-1, 1} is the top left, and `inset` goes inward.
inline Vec2 AtEdge(Vec2 side, Vec2 inset) {
    return side * (Screen().canvasSize / 2 - inset);
}

} // namespace brimvalo
