/*
 * Moves content along one axis behind a cropping frame. The offset, 0 to range when at rest, is
 * turned into a position by Place. Drag shifts it at once and leaves a velocity, Turn only adds
 * velocity, and OnFrame spends that while nothing is grabbed.
 */
#include "engine/Controls.h"

namespace brimvalo {
namespace {

constexpr float Friction = 0.94f;   // The share of a fling's speed that is left after a frame.
constexpr float SpringBack = 0.18f; // The share of an overrun that a frame takes back.
constexpr float WheelSpeed = 7;     // Units a frame for each notch.

} // namespace

ScrollView::ScrollView(SceneObject& object, SceneObject& content, Axis axis, float length, Rect frame)
    : Script(object), content(content) {
    const bool horizontal = axis == Axis::Horizontal;
    forward = horizontal ? Vec2{-1, 0} : Vec2{0, 1};
    start = horizontal ? Vec2{frame.min.x, frame.Centre().y} : Vec2{frame.Centre().x, frame.max.y};
    range = std::max(0.f, length - (horizontal ? frame.Size().x : frame.Size().y));
    object.cropsChildren = true;
    Place(0);
}

void ScrollView::Place(float at) {
    offset = at;
    content.position = start + forward * offset;
}

void ScrollView::ScrollTo(float wanted) {
    velocity = 0;
    Place(std::clamp(wanted, 0.f, range));
}

void ScrollView::Grab() {
    grabbed = true;
    velocity = 0;
}

void ScrollView::Drag(Vec2 pixels) {
    const Transform toPixels = object.ToPixels();
    const Vec2 along = toPixels.Undo(toPixels.origin + pixels) * forward;
    // One part of forward is zero, so the sum is the signed distance along the axis. Past an end,
    // dragging 10 units moves only 3.5.
    const float step = (along.x + along.y) * (offset < 0 || offset > range ? 0.35f : 1);
    velocity = std::lerp(velocity, step, 0.5f);
    Place(offset + step);
}

void ScrollView::Turn(float notches) {
    velocity -= notches * WheelSpeed;
}

void ScrollView::OnFrame() {
    if (grabbed) return;
    const float overrun = offset - std::clamp(offset, 0.f, range);
    velocity = std::abs(velocity) < 0.05f ? 0 : velocity * (overrun == 0 ? Friction : 0.5f);
    // At 110 in a range of 100, a view without velocity goes back 1.8 to 108.2. An overrun below
    // half a unit is taken back whole, so the view settles exactly on the end.
    Place(offset + velocity - (std::abs(overrun) < 0.5f ? overrun : overrun * SpringBack));
}

} // namespace brimvalo
