#pragma once

#include "engine/SingleInstance.h"

#include <cstdint>

namespace brimvalo {

// Gives the same numbers for the same seed with every compiler, which the standard distributions don't.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    // From `least` up to but not including `limit`.
    int Range(int least, int limit) {
        return limit <= least ? least : least + static_cast<int>(Next() % static_cast<std::uint32_t>(limit - least));
    }

    float Between(float least, float most) {
        return least + (most - least) * static_cast<float>(Next() >> 8) * 0x1p-24f;
    }

private:
    std::uint32_t Next() {
        std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
        return static_cast<std::uint32_t>(mixed >> 32);
    }

    std::uint64_t state;
};

struct RandomStreams : SingleInstance<RandomStreams> {
    explicit RandomStreams(std::uint64_t seed) : SingleInstance(this), game(seed), decor(~seed) {}

    RandomStream game, decor;
};

// For whatever decides how a game goes.
inline RandomStream& Random() {
    return RandomStreams::instance->game;
}

// For looks alone, so that adding a puff of smoke doesn't change what the customers order.
inline RandomStream& DecorRandom() {
    return RandomStreams::instance->decor;
}

} // namespace brimvalo
