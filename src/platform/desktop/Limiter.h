#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace brimvalo {

// Turns the mix down for a moment when many sounds at once would clip.
class Limiter {
public:
    void Apply(std::span<float> samples) {
        for (float& sample : samples) {
            gain += (1 - gain) * Recovery;
            if (std::abs(sample) * gain > Ceiling) gain = Ceiling / std::abs(sample);
            sample *= gain;
        }
    }

private:
    static constexpr float Ceiling = 0.95f;
    static constexpr float Recovery = 1e-4f; // A tenth of a second or so, in stereo.

    float gain = 1;
};

} // namespace brimvalo
