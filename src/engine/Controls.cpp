#include "engine/Controls.h"

#include "engine/Input.h"
#include "engine/SceneManager.h"

namespace brimvalo {
namespace {

constexpr float DragThreshold = 12; // Canvas units that a finger may slip and still tap a button in a list.

SceneObject* ControlAt(Vec2 pixel) {
    TapSearch search{pixel};
    for (const auto& scene : Scenes().Loaded())
        if (!scene->held) search.Search(scene->canvas);
    return search.found;
}

Handle ScrollerAround(SceneObject* object) {
    while (object && !object->Get<ScrollView>())
        object = object->parent;
    return object ? Handle(*object) : Handle();
}

} // namespace

Toggle::Toggle(SceneObject& object, SceneObject* onMark, SceneObject* offMark)
    : Button(object,
             [this] {
                 Set(!on);
                 if (onChange) onChange(on);
             }),
      onMark(onMark), offMark(offMark) {
    Set(false);
}

void Toggle::Set(bool value) {
    on = value;
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

void ControlRouter::Step() {
    if (Input().Pressed()) Press();
    if (Input().Wheel() != 0)
        if (const Handle list = ScrollerAround(ControlAt(Input().Position())))
            list->Get<ScrollView>()->Turn(Input().Wheel());
    if (button || scroller) Follow();
}

void ControlRouter::Press() {
    pressedAt = last = Input().Position();
    SceneObject* hit = ControlAt(pressedAt);
    Input().overControl = hit != nullptr;
    // A button that is still coming in isn't where the finger saw anything: the press goes nowhere, neither to it nor
    // to what lies below.
    if (hit && hit->IsComingIn()) hit = nullptr;
    button = hit && hit->Get<Button>() ? Handle(*hit) : Handle();
    scroller = ScrollerAround(hit);
    scrolling = false;
    if (scroller) scroller->Get<ScrollView>()->Grab();
}

void ControlRouter::Follow() {
    const Vec2 at = Input().Position();
    if (scroller) {
        scrolling = scrolling || (at - pressedAt).Length() > DragThreshold * Screen().CanvasToPixels().right.x;
        if (scrolling) scroller->Get<ScrollView>()->Drag(at - std::exchange(last, at));
    }
    // Asked anew, since a pop-up or the fade may have come between the press and now.
    over = button && !scrolling && ControlAt(at) == button.Get();
    if (Input().Held()) return;

    if (const Handle list = std::exchange(scroller, {})) list->Get<ScrollView>()->LetGo();
    const Handle released = std::exchange(button, {});
    if (!over || !Input().Released()) return;
    // A copy, since a handler may give its button another.
    if (const auto onClick = released->Get<Button>()->onClick) onClick();
}

} // namespace brimvalo
