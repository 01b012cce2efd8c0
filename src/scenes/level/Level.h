#pragma once

#include "engine/Scene.h"
#include "level/CustomerFlow.h"

namespace brimvalo {

// The layers of a kitchen's world. The counter and all that stands on it lie on 0 or above.
namespace layers {

constexpr int Wall = -30;
constexpr int WalkingCustomer = -20;
constexpr int TableCustomer = -15;
constexpr int OrderBubbles = -10;

} // namespace layers

// All of a job that isn't the kitchen: customers, bubbles, top panel, pop-ups and overlays. Call it before attaching
// the kitchen.
CustomerFlow& AddLevel(Scene& scene);

// Only the customers, their bubbles and the top panel, for a flow of another kind.
CustomerFlow::Wiring AddDiningRoom(Scene& scene);

} // namespace brimvalo
