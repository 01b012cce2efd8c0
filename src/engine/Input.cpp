/*
 * Turns queued pointer events into the state of one frame, stopping after a press or release of
 * the first finger, so that a quick tap spans two frames.
 */
#include "engine/Input.h"

#include <utility>

namespace brimvalo {

void InputState::BeginFrame() {
    pressed = released = false;
    wheel = std::exchange(queuedWheel, 0);
    for (Touch& touch : touches)
        touch.moved = {};
    for (; !queue.empty() && !pressed && !released; queue.pop_front())
        Apply(queue.front());
}

void InputState::Apply(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    const Vec2 at{event.x, event.y};
    const auto touch = std::ranges::find(touches, event.pointer, &Touch::pointer);
    if (touch == touches.end()) {
        if (event.kind == Down) touches.push_back({event.pointer, at, {}});
        if (event.kind == Down && !primary) {
            primary = event.pointer;
            pressed = true;
        }
        // A mouse moves the position while nothing is down; a second finger's landing must not.
        if (pressed || touches.empty()) position = at;
        return;
    }

    touch->moved += at - touch->position;
    touch->position = at;
    if (primary == event.pointer) position = at;
    if (event.kind != Up && event.kind != Cancel) return;
    touches.erase(touch);
    if (primary != event.pointer) return;
    primary.reset();
    // A cancel ends the hold without a release, so no button acts on it.
    released = event.kind == Up;
}

} // namespace brimvalo
