#pragma once

#include "driver/Harness.h"

namespace brimvalo {

// Plays without sense or patience. The same seed gives the same moves.
class Monkey {
public:
    Monkey(Harness& harness, std::uint64_t seed) : harness(harness), random(seed) {}

    // Stores the progress of some player, rich or poor.
    void InventSave();
    // One tap, gesture, wait or change of the clock.
    void Move();

    // The buttons of pop-ups that a finger can reach.
    static std::vector<SceneObject*> PopupButtons();
    void TapOneOf(const std::vector<SceneObject*>& objects, int times = 1);

private:
    Vec2 AnyPixel();

    Harness& harness;
    RandomStream random;
};

} // namespace brimvalo
