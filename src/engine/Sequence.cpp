#include "engine/Sequence.h"

#include "engine/Scene.h"

namespace brimvalo {

struct SequenceRun {
    Sequence sequence;
    Handle owner;
    std::coroutine_handle<> waiter; // The innermost of the sequences that await each other.
    Waiting wait{0, true};
    std::int64_t waitBegan = 0;
    bool ended = false;

    // The coroutine is only destroyed later, since it may be the one that is stopping itself.
    void Resume() {
        std::exchange(waiter, {}).resume();
        if (!waiter) ended = true;
    }
};

void Waiting::await_suspend(Sequence::Coroutine waiter) const {
    SequenceRun& run = *waiter.promise().run;
    run.waiter = waiter;
    run.wait = *this;
    run.waitBegan = Time().RealFrame();
}

bool RunningSequence::IsRunning() const {
    const auto live = run.lock();
    return live && !live->ended;
}

void RunningSequence::Stop() const {
    if (const auto live = run.lock()) live->ended = true;
}

RunningSequence Scheduler::Start(SceneObject& owner, Sequence sequence) {
    if (!owner.IsShown()) return {};
    const Sequence::Coroutine coroutine = sequence.coroutine;
    const auto run = std::make_shared<SequenceRun>(SequenceRun{std::move(sequence), owner, coroutine});
    coroutine.promise().run = run.get();
    runs.push_back(run);
    run->Resume();
    return RunningSequence(run);
}

void Scheduler::StopHidden() {
    for (const auto& run : runs)
        if (!run->owner || !run->owner->IsShown()) run->ended = true;
}

void Scheduler::Step() {
    // By index, since a sequence may start others.
    for (std::size_t index = 0; index < runs.size(); ++index) {
        SequenceRun& run = *runs[index];
        if (run.ended || run.waitBegan == Time().RealFrame() || run.owner->scene.held) continue;
        if ((run.wait.realTime || Time().IsTicking()) && --run.wait.frames <= 0) run.Resume();
    }
    std::erase_if(runs, [](const auto& run) { return run->ended; });
}

} // namespace brimvalo
