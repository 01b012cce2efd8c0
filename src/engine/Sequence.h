#pragma once

#include "engine/Clock.h"
#include "engine/Handle.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace brimvalo {

struct SequenceRun;

// A coroutine that runs over many frames. Nothing happens until it is started on an object or awaited by another.
//
// g++ 12 miscompiles a `co_await` whose expression holds a lambda, an aggregate with a non-trivial member, a `?:` of
// class values or a braced list, or that is a condition. So await only a wait or a call with named arguments, take
// parameters by value, and write no capturing coroutine lambdas.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct BackToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine ended) const noexcept { return ended.promise().caller; }
        };

        SequenceRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        BackToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { std::terminate(); }
    };

    Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Sequence() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller) const {
        coroutine.promise() = {caller.promise().run, caller};
        return coroutine;
    }
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Sequence(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

struct [[nodiscard]] Waiting : std::suspend_always {
    Waiting(int frames, bool realTime) : frames(frames), realTime(realTime) {}

    int frames;
    bool realTime;

    void await_suspend(Sequence::Coroutine waiter) const;
};

// Ends in the next frame, paused or not.
inline Waiting NextFrame() {
    return {1, true};
}

// Game time, which stands still while the game is paused. A wait of 0 is `NextFrame`.
inline Waiting Wait(float seconds) {
    return seconds > 0 ? Waiting(FramesOf(seconds), false) : NextFrame();
}

inline Waiting WaitRealTime(float seconds) {
    return {FramesOf(seconds), true};
}

// A started sequence. Dropping this doesn't stop it, and stopping one that has ended does nothing.
class RunningSequence {
public:
    RunningSequence() = default;
    explicit RunningSequence(std::weak_ptr<SequenceRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<SequenceRun> run;
};

// Resumes the sequences in the order in which they were started.
class Scheduler : public SingleInstance<Scheduler> {
public:
    Scheduler() : SingleInstance(this) {}

    RunningSequence Start(SceneObject& owner, Sequence sequence);
    // Ends those whose owner is no longer shown.
    void StopHidden();
    void Step();

private:
    std::vector<std::shared_ptr<SequenceRun>> runs;
};

} // namespace brimvalo
