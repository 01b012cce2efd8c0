// What the page's scripts call. Sizes and points are in the canvas's pixels.

#include "app/Game.h"
#include "platform/FramePacer.h"
#include "platform/web/WebDevice.h"

namespace brimvalo {
namespace {

std::optional<Game> game;
FramePacer pacer(FramesPerSecond);

} // namespace

[[clang::export_name("start")]] void Start(float screenWidth, float screenHeight, std::uint32_t seed) {
    game.emplace(WebDevice(), Vec2{screenWidth, screenHeight}, seed);
}

// For every frame of the display. A canvas that has been resized is blank, and is drawn even if no step is due.
[[clang::export_name("frame")]] void Frame(double seconds, float width, float height) {
    const bool resized = std::exchange(game->display.windowSize, {width, height}) != Vec2{width, height};
    const int steps = pacer.Advance(seconds);
    for (int step = 0; step < steps; ++step)
        game->Step();
    if (steps > 0 || resized) ShowOnPage(game->Draw());
}

[[clang::export_name("pointer")]] void Pointer(PointerEvent::Kind kind, int pointer, float x, float y) {
    game->input.Queue({kind, pointer, x, y});
}

[[clang::export_name("wheel")]] void Wheel(float notches) {
    game->input.QueueWheel(notches);
}

} // namespace brimvalo
