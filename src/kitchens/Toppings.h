#pragma once

#include "kitchens/Menu.h"

namespace brimvalo {

// A topping that adds one layer to the plate, without a sound.
inline Topping Garnish(Tray tray, std::vector<Step> steps, Layer layer) {
    return {std::move(tray), {.steps = std::move(steps), .layers = {std::move(layer)}}};
}

// The same with a squelch as it is squeezed out.
inline Topping Cream(Tray tray, std::vector<Step> steps, Layer layer) {
    Topping topping = Garnish(std::move(tray), std::move(steps), std::move(layer));
    topping.adds.cues = {cue::CreamSound()};
    return topping;
}

// The same with a squelch as it lands.
inline Topping Dollop(Tray tray, std::vector<Step> steps, Layer layer) {
    Topping topping = Garnish(std::move(tray), std::move(steps), std::move(layer));
    topping.adds.landed = {cue::CreamSound()};
    return topping;
}

} // namespace brimvalo
