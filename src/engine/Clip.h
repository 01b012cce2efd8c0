#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <limits>

namespace brimvalo {

// What a clip does on top of an object's own position, scale and rotation. Children follow.
struct Pose {
    Vec2 offset;
    Vec2 scale{1, 1};
    float rotation = 0; // Degrees anticlockwise.
    float opacity = 1;
};

// A pose for every moment. A clip that has run out holds its last pose.
struct Clip {
    static constexpr float Endless = std::numeric_limits<float>::infinity();

    float seconds = 0;
    std::function<Pose(float time)> poseAt;

    // `shape` gets the progress, from 0 to 1.
    static Clip Once(float seconds, std::function<Pose(float progress)> shape);
    static Clip Looping(float period, std::function<Pose(float progress)> shape);

    Pose At(float time) const { return poseAt ? poseAt(std::min(time, seconds)) : Pose{}; }

    Clip With(Clip other) const; // Both at once.
    Clip Then(Clip next) const;
    Clip After(float delay) const; // Holds the first pose meanwhile.
    Clip From(float time) const;   // Begins part of the way in, to put neighbours out of step.
    Clip Every(float period) const;
    Clip Reversed() const;
};

// Curves from 0 to 1.
namespace ease {

constexpr float In(float t) {
    return t * t;
}

constexpr float Out(float t) {
    return 1 - In(1 - t);
}

constexpr float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

// Goes past 1 by a tenth and comes back.
constexpr float Overshoot(float t) {
    return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f);
}

} // namespace ease

// The stock that every scene animates from. Those that bring something in end in the plain pose.
namespace clips {

Clip Still();
Clip Hold(Pose pose);
Clip Hidden();
Clip Tween(Pose from, Pose to, float seconds, float (*curve)(float) = ease::Out);

Clip PopIn(float seconds = 0.3f);
Clip PopOut(float seconds = 0.25f);
Clip FadeIn(float seconds = 0.25f);
Clip FadeOut(float seconds = 0.25f);
Clip SlideIn(Vec2 from, float seconds = 0.3f);
Clip Drop(float height = 40, float seconds = 0.3f); // Falls into place and squashes.
Clip Squash(float amount = 0.14f, float seconds = 0.3f);
Clip Hop(float height = 20, float seconds = 0.35f);
Clip Wobble(float degrees = 8, float seconds = 0.5f);

// These never end.
Clip Bob(Vec2 reach, float period);
Clip Swing(float degrees, float period);
Clip Pulse(float amount, float period);
Clip Glimmer(float leastOpacity, float period);
Clip Spin(float period); // Clockwise.
Clip Blink(float period);
Clip Flicker();                        // Of a flame whose pivot is at its foot.
Clip Drift(Vec2 travel, float period); // Fades in, travels, fades out and starts over.

} // namespace clips

} // namespace brimvalo
