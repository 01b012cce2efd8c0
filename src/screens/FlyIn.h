#pragma once

#include "engine/SceneObject.h"

namespace brimvalo {

// A grant, shown as icons that fly to its counter one after another while the counter's label counts up.
struct FlyIn {
    std::string key; // Of the stored balance.
    int amount = 0;
    int steps = 0; // One icon each.
    std::string sprite;
    float iconSize = 46;
    float flightSeconds = 0.4f;

    static FlyIn Coins(int amount);
    static FlyIn Diamonds(int amount, int steps);
    static FlyIn Boosters(int booster, int amount);

    // Stores the whole amount at once, so that leaving loses nothing; the label ends on the stored balance.
    // The icons fly as the last children of `owner`. All three objects lie on the canvas, and a pause stops nothing.
    RunningSequence Grant(SceneObject& owner, const SceneObject& from, SceneObject& label) const;
};

} // namespace brimvalo
