#pragma once

#include <algorithm>

namespace brimvalo {

// Turns a steady clock, in seconds, into fixed steps, whatever the display's rate.
class FramePacer {
public:
    explicit FramePacer(double stepsPerSecond) : rate(stepsPerSecond) {}

    // The steps to run now.
    int Advance(double now) {
        owed = std::min(Owed(now), MostAtOnce);
        last = now;
        // Leaning towards exactly one step keeps a display near our own rate from flickering between none and two.
        const int steps = owed < Slack ? 0 : std::max(1, static_cast<int>(owed + Slack));
        owed -= steps;
        return steps;
    }

    // A step that ran ahead of the clock, which the next ones make up for.
    void RanAhead() { owed -= 1; }

    double SecondsToNextStep(double now) const { return std::max(0.0, 1 - Owed(now)) / rate; }

private:
    static constexpr double MostAtOnce = 6; // After a stall the game resumes; it doesn't fast-forward.
    static constexpr double Slack = 0.25;

    double Owed(double now) const { return owed + (now - last) * rate; }

    double rate, last = 0, owed = 0;
};

} // namespace brimvalo
