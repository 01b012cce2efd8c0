#pragma once

#include "engine/SingleInstance.h"

#include <cstdint>

namespace brimvalo {

constexpr int FramesPerSecond = 60;
constexpr float FrameSeconds = 1.f / FramesPerSecond;

// The whole frames that it takes for `seconds` to pass.
constexpr int FramesOf(float seconds) {
    // A thousandth of a frame forgives the rounding in 0.05f, which must be three frames and not four.
    return static_cast<int>(static_cast<double>(seconds) * FramesPerSecond + 0.999);
}

// Real time moves on with every frame; game time only while the time scale is 1.
class Clock : public SingleInstance<Clock> {
public:
    Clock() : SingleInstance(this) {}

    // 0 pauses the game and 1 runs it, from the next frame on.
    int timeScale = 1;

    bool IsPaused() const { return timeScale == 0; }
    // Whether game time moves in this frame.
    bool IsTicking() const { return ticking; }
    std::int64_t GameFrame() const { return gameFrame; }
    std::int64_t RealFrame() const { return realFrame; }

    void BeginFrame(bool gameHeld) {
        ticking = !IsPaused() && !gameHeld;
        gameFrame += ticking;
        ++realFrame;
    }

private:
    bool ticking = true;
    std::int64_t gameFrame = 0, realFrame = 0;
};

inline Clock& Time() {
    return *Clock::instance;
}

} // namespace brimvalo
