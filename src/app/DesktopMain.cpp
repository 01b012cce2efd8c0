/*
 * Runs the game in a desktop window, from the command line to the exit code. The save, the assets
 * and the window are checked in turn, and the first trouble ends the run with a logged message.
 * After that one loop feeds the window's events to the game, runs the steps that are due, shows a
 * picture and sleeps until the next step. The loop ends when the player quits or the window
 * reports trouble.
 */
#include "app/Game.h"
#include "platform/FramePacer.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/Log.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/SaveFolder.h"
#include "platform/desktop/Speakers.h"
#include "platform/desktop/Window.h"
#include "platform/desktop/WindowEvents.h"

#include <chrono>
#include <random>

namespace brimvalo {
namespace {

using Seconds = std::chrono::duration<double>;

// The steady clock never jumps when the system time is changed. Its origin is arbitrary, so only
// differences between two readings mean anything.
double Now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Vec2 AsVector(WindowSize size) {
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void Play(Game& game, Window& window, const Speakers& speakers) {
    FramePacer pacer(FramesPerSecond);
    for (bool paused = false; !window.Trouble();) {
        const WindowEvents events = WindowEvents::Take(window);
        if (events.quit) return;
        for (const PointerEvent& event : events.pointers)
            game.input.Queue(event);
        game.input.QueueWheel(events.wheel);

        // Acts only when the state changes: the argument flips the flag and passes on its new
        // value.
        if (paused != window.IsMinimised()) speakers.SetPaused(paused = !paused);
        // No steps run while minimised. The loop waits for an event instead of spinning, then
        // starts over to take it in.
        if (paused) {
            WindowEvents::Await();
            continue;
        }

        game.display.windowSize = AsVector(window.Pixels());
        for (int steps = pacer.Advance(Now()); steps > 0; --steps)
            game.Step();
        window.Show(game.Draw());
        // The time is read again because the steps and the picture have used up part of the
        // interval.
        std::this_thread::sleep_for(Seconds(pacer.SecondsToNextStep(Now())));
    }
}

int Fail(const std::string& trouble) {
    WriteToLog(trouble);
    return EXIT_FAILURE;
}

int Run(const Options& options) {
    // Before the window, so that a second game on the save shows nothing but why it won't run.
    SaveFolder save(options.saveFolder);
    if (const auto trouble = save.Trouble()) {
        WriteToLog(*trouble);
        ShowAlert(*trouble);
        return EXIT_FAILURE;
    }
    AssetFolder assets;
    if (auto trouble = assets.FindTrouble()) return Fail(*trouble);
    Window window(assets, options.fullscreen ? Window::Kind::Fullscreen : Window::Kind::Resizable, options.size);
    if (window.Trouble()) return Fail(*window.Trouble());
    Speakers speakers(assets);
    DesktopSystem system(options.online);

    // A size asked for on the command line wins over the window's real one. The aspect class is
    // chosen from it once, when the game is built, while the window size is refreshed in every
    // round.
    const Vec2 screenSize = AsVector(options.size.value_or(window.Pixels()));
    Game game({assets, window, speakers, save, system}, screenSize, std::random_device()());
    Play(game, window, speakers);
    // The loop returns in the same way for a quit and for trouble, so the window is asked once
    // more which it was.
    return window.Trouble() ? Fail(*window.Trouble()) : EXIT_SUCCESS;
}

} // namespace
} // namespace brimvalo

int main(int argc, char** argv) {
    using namespace brimvalo;
    const auto parsed = Options::Parse(argc, argv);
    const Options* options = std::get_if<Options>(&parsed);
    // Parsing gives either the options or an exit code with which to stop at once.
    if (!options) return *std::get_if<int>(&parsed);
    const int exitCode = Run(*options);
    // The window, the speakers and the game are locals of `Run`, so they are gone before SDL shuts
    // down.
    SDL_Quit();
    return exitCode;
}
