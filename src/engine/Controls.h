#pragma once

#include "engine/Script.h"

namespace brimvalo {

// Makes a canvas object's tap area a button. It acts on the release, if the pointer is still over it.
class Button : public Script {
public:
    Button(SceneObject& object, std::function<void()> onClick) : Script(object), onClick(std::move(onClick)) {}

    std::function<void()> onClick;
};

// A button that flips between on and off, and shows the mark for that. Either mark may be null.
class Toggle : public Button {
public:
    Toggle(SceneObject& object, SceneObject* onMark, SceneObject* offMark);

    // Called after a tap has flipped it; `Set` doesn't call it.
    std::function<void(bool on)> onChange;

    void Set(bool value);

private:
    SceneObject *onMark, *offMark;
    bool on = false;
};

// Shows `content`, a child of its object, through the object's tap area, and lets it be dragged and flung.
// The content begins at its origin and runs `length` to the right, or down. Its ends are held to `frame`, the part of
// the tap area in the picture, so that the last of it scrolls fully in; past `frame` it shows on to the tap area's
// edges.
class ScrollView : public Script {
public:
    enum class Axis { Horizontal, Vertical };

    ScrollView(SceneObject& object, SceneObject& content, Axis axis, float length, Rect frame);

    // How far it is scrolled from the start, up to `Range`.
    float Offset() const { return offset; }
    float Range() const { return range; }
    void ScrollTo(float wanted);

    void Grab();
    void Drag(Vec2 pixels);
    void LetGo() { grabbed = false; }
    void Turn(float notches);

    void OnFrame() override;

private:
    void Place(float at);

    SceneObject& content;
    Vec2 forward; // The way in which the content moves as the offset grows.
    Vec2 start;
    float range;
    float offset = 0, velocity = 0;
    bool grabbed = false;
};

// Hands the pointer to the controls of all canvases.
class ControlRouter {
public:
    void Step();

    // The button that is being held down, for the renderer to squash.
    const SceneObject* Pressed() const { return over ? button.Get() : nullptr; }

private:
    void Press();
    void Follow();

    Handle button, scroller;
    Vec2 pressedAt, last;
    bool over = false, scrolling = false;
};

} // namespace brimvalo
