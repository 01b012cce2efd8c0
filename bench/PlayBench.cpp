// What playing costs, without a window.

#include "Resident.h"
#include "core/Keys.h"
#include "core/Progress.h"
#include "driver/Autoplayer.h"
#include "driver/Harness.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <numeric>

namespace brimvalo {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Writes the top level straight into the stored settings for every item of every restaurant, so
// both benchmarks cook in fully equipped kitchens from their first job.
void StartFullyUpgraded(Harness& harness) {
    harness.Start();
    for (int restaurant = 1; restaurant <= RestaurantCount; ++restaurant)
        for (int item = 1; item <= UpgradeManager::UGTableItemCnt(restaurant); ++item)
            Settings().SetInt(keys::UpgradeStatus(restaurant, item), MaxUpgradeLevel);
}

// Restaurant 10 in full swing: every frame of its last level's first job, while the autoplayer cooks.
void BusiestKitchenFrame(benchmark::State& state) {
    Harness harness({});
    StartFullyUpgraded(harness);
    std::vector<double> milliseconds;
    std::size_t drawCalls = 0;
    // The stopwatch covers one step and one draw, so the autoplayer's own work stays out of the
    // frame times.
    harness.runFrame = [&](Game& game) {
        const auto begin = Stopwatch::now();
        game.Step();
        const DrawList list = game.Draw();
        // Paused frames are still stepped and drawn, but not recorded: a kitchen that stands still
        // would pull the mean down.
        if (game.clock.IsPaused()) return;
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - begin).count());
        drawCalls = std::max(drawCalls, list.size());
    };
    while (state.KeepRunning()) {
        harness.Open("Table10", 10, 15, 1);
        Autoplay(harness);
    }
    // The percentile below is picked by position, so the samples must be in ascending order. They
    // come from all iterations together.
    std::ranges::sort(milliseconds);
    state.counters["frame_ms_mean"] =
        std::reduce(milliseconds.begin(), milliseconds.end()) / static_cast<double>(milliseconds.size());
    // With 250 samples the index is 24750 / 100 = 247, the third longest frame. Multiplying before
    // dividing keeps the whole-number division from giving 0.
    state.counters["frame_ms_99th"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["most_draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(BusiestKitchenFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

// All 450 jobs in one run, the autoplayer's own thinking included.
void EveryJob(benchmark::State& state) {
    Harness harness({});
    StartFullyUpgraded(harness);
    for (const Booster booster : {SuperCooker, DoubleEarning})
        Settings().SetInt(keys::ActiveBooster(booster), 1);

    // The record of played sounds is emptied after each job, or it would grow through the run and
    // be counted as heap growth.
    const auto playEverywhere = [&](int level, int job) {
        for (int restaurant = 1; restaurant <= RestaurantCount; ++restaurant) {
            harness.Open(fmt::format("Table{}", restaurant), restaurant, level, job);
            Autoplay(harness);
            harness.audio.played.clear();
        }
    };
    // Counts the bytes handed out and not yet freed. Memory that the allocator keeps for reuse
    // shows up only in the resident figure.
    const auto heapKiB = [] { return static_cast<double>(mallinfo2().uordblks) / 1024; };

    // Growth counts from when every kitchen has been seen once, and is read in the same job at both ends.
    playEverywhere(1, 1);
    const double heapBefore = heapKiB(), residentBefore = ResidentMiB("VmRSS:");
    const std::int64_t firstFrame = Time().RealFrame();
    // Counting down makes the last round level 1, job 1, the same as the warm-up round, so both
    // heap readings come after the same job in restaurant 10.
    while (state.KeepRunning())
        for (int level = LevelsPerRestaurant; level >= 1; --level)
            for (int job = JobsPerLevel; job >= 1; --job)
                playEverywhere(level, job);

    // Taken from frames stepped since the warm-up. As a rate it is divided by the measured time,
    // and so tells how many seconds of play fit into one.
    const double secondsPlayed = static_cast<double>(Time().RealFrame() - firstFrame) / FramesPerSecond;
    state.counters["seconds_played"] = {secondsPlayed, benchmark::Counter::kIsRate};
    state.counters["heap_growth_KiB"] = heapKiB() - heapBefore;
    state.counters["resident_growth_MiB"] = ResidentMiB("VmRSS:") - residentBefore;
}
BENCHMARK(EveryJob)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace brimvalo
