// What the page's scripts call. Sizes and points are in the canvas's pixels.

#include "app/Game.h"
#include "platform/FramePacer.h"
#include "platform/web/WebDevice.h"

namespace brimvalo {
namespace {

std::optional<Game> game;
FramePacer pacer(FramesPerSecond);
bool undrawn = false; // A step has run since the last picture.

} // namespace

[[clang::export_name("start")]] void Start(float screenWidth, float screenHeight, std::uint32_t seed) {
    game.emplace(WebDevice(), Vec2{screenWidth, screenHeight}, seed);
}

// For every frame of the display, with the canvas's size and what its notches take at either side and at the top and
// bottom. A canvas that has been resized is blank, and is drawn even if no step is due.
[[clang::export_name("frame")]] void Frame(double seconds, float width, float height, float notchX, float notchY) {
    game->display.notches = {notchX, notchY};
    const bool resized = std::exchange(game->display.windowSize, {width, height}) != Vec2{width, height};
    const int steps = pacer.Advance(seconds);
    for (int step = 0; step < steps; ++step)
        game->Step();
    // Without its pictures a scene would draw black, so the last picture, the scene change's curtain, stays up.
    if (game->sheets.IsWaiting()) return;
    if (steps > 0 || resized || std::exchange(undrawn, false)) ShowOnPage(game->Draw());
}

[[clang::export_name("pointer")]] void Pointer(PointerEvent::Kind kind, int pointer, float x, float y) {
    game->input.Queue({kind, pointer, x, y});
}

// Runs at once the steps that the queued presses and releases need, so that what a tap does happens within its own
// event: a browser lets only that open a link, share or copy.
[[clang::export_name("takeInput")]] void TakeInput() {
    constexpr int MostSteps = 4;
    for (int step = 0; step < MostSteps && game->input.HasQueued(); ++step) {
        const std::int64_t frame = game->clock.RealFrame();
        game->Step();
        if (game->clock.RealFrame() == frame) return; // A scene waits for its pictures, and takes nothing in.
        pacer.RanAhead();
        undrawn = true;
    }
}

[[clang::export_name("wheel")]] void Wheel(float notches) {
    game->input.QueueWheel(notches);
}

} // namespace brimvalo
