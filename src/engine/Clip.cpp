/*
 * Builds animations as functions from a time to a pose. Once turns time into progress for a shape;
 * the other members wrap a clip in a new function that changes its time or blends its pose, and
 * the builders in `clips` are made of these. Wrappers hold their clips by value, so a result
 * doesn't depend on the clips it came from.
 */
#include "engine/Clip.h"

namespace brimvalo {
namespace {

// One full swing from 0 through 1 and -1 as `progress` goes from 0 to 1.
float Wave(float progress) {
    return std::sin(Radians(360 * progress));
}

} // namespace

Clip Clip::Once(float seconds, std::function<Pose(float)> shape) {
    // A clip of no length goes straight to progress 1, its end, which avoids a division by zero.
    return {seconds,
            [seconds, shape = std::move(shape)](float time) { return shape(seconds > 0 ? time / seconds : 1); }};
}

Clip Clip::Looping(float period, std::function<Pose(float)> shape) {
    return Once(period, std::move(shape)).Every(period);
}

Clip Clip::With(Clip other) const {
    const float longer = std::max(seconds, other.seconds);
    return {longer, [first = *this, second = std::move(other)](float time) {
                const Pose a = first.At(time), b = second.At(time);
                // Offsets and rotations add up, while scales and opacities multiply: two clips at
                // opacity 0.5 give 0.25.
                return Pose{a.offset + b.offset, a.scale * b.scale, a.rotation + b.rotation, a.opacity * b.opacity};
            }};
}

Clip Clip::Then(Clip next) const {
    const float total = seconds + next.seconds;
    return {total, [first = *this, second = std::move(next)](float time) {
                return time < first.seconds ? first.At(time) : second.At(time - first.seconds);
            }};
}

Clip Clip::After(float delay) const {
    // The first pose is held through the delay: with a delay of 2, time 1.5 asks for 0 and time
    // 2.5 for 0.5.
    return {seconds + delay, [clip = *this, delay](float time) { return clip.At(std::max(time - delay, 0.f)); }};
}

Clip Clip::From(float start) const {
    // Skips the beginning; on a looping clip this shifts the phase.
    return {seconds - start, [clip = *this, start](float time) { return clip.At(time + start); }};
}

Clip Clip::Every(float period) const {
    // Wraps the time into one period: with a period of 2, time 5 becomes 1. The period must not be
    // 0.
    return {Endless, [clip = *this, period](float time) { return clip.At(time - period * std::floor(time / period)); }};
}

Clip Clip::Reversed() const {
    // Counts back from the end, so the clip needs a finite length.
    return {seconds, [clip = *this](float time) { return clip.At(clip.seconds - time); }};
}

namespace clips {

Clip Still() {
    return {};
}

Clip Hold(Pose pose) {
    // With a length of 0, an animator state that holds this moves on to its `then` at the first
    // Step.
    return {0, [pose](float) { return pose; }};
}

Clip Hidden() {
    return Hold({.opacity = 0});
}

Clip Tween(Pose from, Pose to, float seconds, float (*curve)(float)) {
    return Clip::Once(seconds, [=](float progress) {
        const float t = curve(progress);
        return Pose{Lerp(from.offset, to.offset, t), Lerp(from.scale, to.scale, t),
                    std::lerp(from.rotation, to.rotation, t), std::lerp(from.opacity, to.opacity, t)};
    });
}

Clip PopIn(float seconds) {
    return Tween({.scale = {0, 0}}, {}, seconds, ease::Overshoot);
}

Clip PopOut(float seconds) {
    return PopIn(seconds).Reversed();
}

Clip FadeIn(float seconds) {
    return Tween({.opacity = 0}, {}, seconds, ease::Smooth);
}

Clip FadeOut(float seconds) {
    return FadeIn(seconds).Reversed();
}

Clip SlideIn(Vec2 from, float seconds) {
    return Tween({.offset = from}, {}, seconds);
}

Clip Drop(float height, float seconds) {
    // The fall takes 45% of the time and the squash the other 55%. Over one second it lands at
    // 0.45, and is fully opaque by 0.25.
    const Clip fall = Tween({.offset = {0, height}}, {}, seconds * 0.45f, ease::In);
    return fall.Then(Squash(0.18f, seconds * 0.55f)).With(FadeIn(seconds * 0.25f));
}

Clip Squash(float amount, float seconds) {
    return Clip::Once(seconds, [amount](float t) {
        // The factor (1 - t) damps the swing to rest and lowers its first peak to about 0.77; 1.3
        // brings that back to roughly `amount`.
        const float squash = amount * 1.3f * Wave(t) * (1 - t);
        return Pose{.scale = {1 + squash, 1 - squash}};
    });
}

Clip Hop(float height, float seconds) {
    // 4t(1 - t) is 0 at both ends and 1 halfway; a height of 10 gives 7.5 at a quarter.
    return Clip::Once(seconds, [height](float t) { return Pose{.offset = {0, 4 * height * t * (1 - t)}}; });
}

Clip Wobble(float degrees, float seconds) {
    return Clip::Once(seconds, [degrees](float t) { return Pose{.rotation = degrees * Wave(2.5f * t) * (1 - t)}; });
}

Clip Bob(Vec2 reach, float period) {
    return Clip::Looping(period, [reach](float t) { return Pose{.offset = reach * Wave(t)}; });
}

Clip Swing(float degrees, float period) {
    return Clip::Looping(period, [degrees](float t) { return Pose{.rotation = degrees * Wave(t)}; });
}

Clip Pulse(float amount, float period) {
    return Clip::Looping(period, [amount](float t) { return Pose{.scale = Vec2{1, 1} * (1 + amount * Wave(t))}; });
}

Clip Glimmer(float leastOpacity, float period) {
    return Clip::Looping(period,
                         [=](float t) { return Pose{.opacity = std::lerp(leastOpacity, 1.f, (1 + Wave(t)) / 2)}; });
}

Clip Spin(float period) {
    return Clip::Looping(period, [](float t) { return Pose{.rotation = -360 * t}; });
}

Clip Blink(float period) {
    const Clip close = Tween({}, {.scale = {1, 0.1f}}, 0.08f);
    // Closing and opening take 0.16 together, so with the delay the clip fills its period exactly.
    // With a period of 3 the eye starts to close at 2.84. The period must be at least 0.16.
    return close.Then(close.Reversed()).After(period - 0.16f).Every(period);
}

Clip Flicker() {
    const Clip leap =
        Clip::Looping(0.53f, [](float t) { return Pose{.scale = {1 - 0.05f * Wave(t), 1 + 0.1f * Wave(t)}}; });
    // The periods 0.53 and 0.87 fall back into step only after about 46 seconds, which hides the
    // repetition.
    return leap.With(Swing(3, 0.87f));
}

Clip Drift(Vec2 travel, float period) {
    return Clip::Looping(period, [travel](float t) {
        // Opaque from a sixth to five sixths of the way and invisible at both ends, so the jump
        // back to the start isn't seen.
        return Pose{.offset = travel * t, .opacity = std::min(1.f, 6 * std::min(t, 1 - t))};
    });
}

} // namespace clips

} // namespace brimvalo
