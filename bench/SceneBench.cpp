// What each scene costs to load, up to its first picture, and to keep: with OpenGL at 1920x1080.

#include "Resident.h"
#include "app/Game.h"
#include "core/GlobalManager.h"
#include "platform/desktop/Speakers.h"
#include "platform/desktop/Window.h"
#include "platform/headless/HeadlessDevice.h"
#include "tables/UpgradeManager.h"

#include <benchmark/benchmark.h>

namespace brimvalo {
namespace {

void LoadScene(benchmark::State& state, const std::string& name, int restaurant) {
    AssetFolder assets;
    Window window(assets, Window::Kind::Resizable, WindowSize{1920, 1080});
    // Without a window there is nothing to measure: the benchmark is marked as failed and returns
    // before its first iteration.
    if (window.Trouble()) return state.SkipWithError(window.Trouble()->c_str());
    Speakers speakers(assets);
    MemoryStorage storage;
    HeadlessSystem system;
    Game game({assets, window, speakers, storage, system}, {1920, 1080}, 1);
    GlobalManager::TABLENO = restaurant;
    GlobalManager::LEVELNO = GlobalManager::SUBLVLNO = 1;

    // Runs the given number of steps, but draws only once, after the last. A requested scene is
    // opened by a step, so one frame is the least that gets its picture out.
    const auto play = [&](int frames) {
        for (; frames > 0; --frames)
            game.Step();
        window.Show(game.Draw());
    };
    while (state.KeepRunning()) {
        // Going back to the entry scene is not timed. It makes every iteration load the scene
        // afresh, from the same starting point.
        state.PauseTiming();
        game.scenes.Load("EntryScene");
        play(1);
        state.ResumeTiming();
        game.scenes.Load(name);
        play(1);
    }
    // Lets the scene run for eight seconds of game time, outside the timing, before its memory is
    // read. The peak belongs to the whole process and never falls, so a scene shows its own only
    // when it is run alone.
    play(8 * FramesPerSecond);
    state.counters["resident_MiB"] = ResidentMiB("VmRSS:");
    state.counters["peak_MiB"] = ResidentMiB("VmHWM:");
}

// Real time is used because waiting for the disk or the graphics driver takes no processor time.
// The restaurant matters for the table scenes; the other screens take the first.
void Register(const std::string& name, int restaurant = 1) {
    benchmark::RegisterBenchmark(("LoadScene/" + name).c_str(), LoadScene, name, restaurant)
        ->Iterations(5)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace
} // namespace brimvalo

int main(int argc, char** argv) {
    using namespace brimvalo;
    for (const char* name : {"MainScreen", "ShopScreen", "DailyReward", "Achievements", "MainLevelScreen",
                             "SubLevelScreen", "UpgradeScreen", "Tutorial"})
        Register(name);
    for (int restaurant = 1; restaurant <= RestaurantCount; ++restaurant)
        Register(fmt::format("Table{}", restaurant), restaurant);
    // Every scene must be registered before the benchmarks are run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
