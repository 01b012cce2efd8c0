#pragma once

#include "engine/Geometry.h"
#include "engine/SingleInstance.h"
#include "platform/PointerEvent.h"

#include <deque>
#include <optional>
#include <vector>

namespace brimvalo {

// Fingers and mouse as they stand in this frame, in window pixels from the top left. "The pointer" is the mouse or
// the finger that came first: further fingers show only in `Touches`, so they never tap.
class InputState : public SingleInstance<InputState> {
public:
    struct Touch {
        int pointer;
        Vec2 position, moved; // `moved` since the last frame.
    };

    InputState() : SingleInstance(this) {}

    bool Pressed() const { return pressed; }
    bool Released() const { return released; }
    bool Held() const { return primary.has_value(); }
    Vec2 Position() const { return position; }
    const std::vector<Touch>& Touches() const { return touches; }
    // Notches turned in this frame; positive is away from the user.
    float Wheel() const { return wheel; }

    // Whether the pointer's last press landed on a tap area of a canvas.
    bool overControl = false;

    void Queue(const PointerEvent& event) { queue.push_back(event); }
    void QueueWheel(float notches) { queuedWheel += notches; }
    bool HasQueued() const { return !queue.empty(); }
    // Takes in events up to the pointer's next press or release, so that each gets a frame of its own.
    void BeginFrame();

private:
    void Apply(const PointerEvent& event);

    std::deque<PointerEvent> queue;
    std::vector<Touch> touches;
    std::optional<int> primary;
    Vec2 position;
    float wheel = 0, queuedWheel = 0;
    bool pressed = false, released = false;
};

inline InputState& Input() {
    return *InputState::instance;
}

} // namespace brimvalo
