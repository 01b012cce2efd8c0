#pragma once

#include "engine/Controls.h"

namespace brimvalo {

// Calls `place` in every frame, paused or not, with a progress that goes from 0 to exactly 1.
Sequence Glide(float seconds, std::function<void(float progress)> place);

// Scrolls the list from where it is to that offset.
void GlideTo(ScrollView& list, float offset, float seconds);

} // namespace brimvalo
