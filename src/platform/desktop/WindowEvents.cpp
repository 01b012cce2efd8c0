/*
 * Empties SDL's queue into one batch of pointer events, wheel movement and a quit flag. Mouse and
 * finger positions both come out in the window's pixels, so a reader of the batch can treat them
 * alike. The wait is given no event to fill, so it leaves what woke it in the queue for the next
 * take.
 */
#include "platform/desktop/WindowEvents.h"

#include "platform/desktop/Window.h"

namespace brimvalo {

WindowEvents WindowEvents::Take(const Window& window) {
    using enum PointerEvent::Kind;
    constexpr int Mouse = -1;

    WindowEvents events;
    const auto mouse = [&](PointerEvent::Kind kind, int x, int y) {
        // SDL reports the mouse in points: at a density of 2, a click at 100, 50 becomes pixel
        // 200, 100.
        const float density = window.PixelsPerPoint();
        events.pointers.push_back({kind, Mouse, static_cast<float>(x) * density, static_cast<float>(y) * density});
    };
    const auto finger = [&](PointerEvent::Kind kind, const SDL_TouchFingerEvent& touch) {
        // A touchpad reports its fingers too, but it taps through the mouse.
        if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // Touch positions are fractions of the window: 0.25 across a width of 800 is pixel 200.
        const WindowSize size = window.Pixels();
        events.pointers.push_back({kind, static_cast<int>(touch.fingerId), touch.x * static_cast<float>(size.width),
                                   touch.y * static_cast<float>(size.height)});
    };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: events.quit = true; break;
        case SDL_MOUSEMOTION: mouse(Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                mouse(event.button.state == SDL_PRESSED ? Down : Up, event.button.x, event.button.y);
            break;
        // Summed, since several wheel events may be waiting; preciseY keeps parts of a notch.
        case SDL_MOUSEWHEEL: events.wheel += event.wheel.preciseY; break;
        case SDL_FINGERDOWN: finger(Down, event.tfinger); break;
        case SDL_FINGERMOTION: finger(Move, event.tfinger); break;
        case SDL_FINGERUP: finger(Up, event.tfinger); break;
        default: break;
        }
    }
    return events;
}

void WindowEvents::Await() {
    SDL_WaitEvent(nullptr);
}

} // namespace brimvalo
