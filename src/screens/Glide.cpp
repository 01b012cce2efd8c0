/*
 * Spreads a movement over frames by handing a callback a rising fraction, which GlideTo turns into
 * a list offset.
 */
#include "screens/Glide.h"

namespace brimvalo {

Sequence Glide(float seconds, std::function<void(float)> place) {
    const int frames = FramesOf(seconds);
    for (int frame = 0; frame < frames; ++frame) {
        place(static_cast<float>(frame) / static_cast<float>(frames));
        co_await NextFrame();
    }
    // The loop stops short of the end: 4 frames give 0, 0.25, 0.5 and 0.75.
    place(1);
}

void GlideTo(ScrollView& list, float offset, float seconds) {
    // The target is clamped first, so the glide ends within the list's range.
    list.object.Start(Glide(seconds, [&list, from = list.Offset(), to = std::clamp(offset, 0.f, list.Range())](
                                         float t) { list.ScrollTo(std::lerp(from, to, t)); }));
}

} // namespace brimvalo
