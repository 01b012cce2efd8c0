#pragma once

#include "platform/PointerEvent.h"

#include <vector>

namespace brimvalo {

class Window;

// What the player has done to the window since the last look.
struct WindowEvents {
    std::vector<PointerEvent> pointers;
    float wheel = 0; // Notches away from the user.
    bool quit = false;

    static WindowEvents Take(const Window& window);
    // Sleeps until there is something to take.
    static void Await();
};

} // namespace brimvalo
