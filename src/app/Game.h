#pragma once

#include "engine/Engine.h"

namespace brimvalo {

// The engine with Brimvalo in it. Its first step opens the entry scene.
struct Game : Engine {
    Game(const Device& device, Vec2 screenSize, std::uint64_t seed);
};

} // namespace brimvalo
