/*
 * Runs one state at a time: `current` is its index and `time` how long it has played. Triggers,
 * booleans and followers all enter a state through Play. At least one state must be added before
 * the current one is read or stepped, because the index isn't checked.
 */
#include "engine/Animator.h"

#include "engine/Clock.h"
#include "engine/Host.h"

#include <iterator>

namespace brimvalo {

// Appending keeps `current` valid and the first state the default. Where names repeat, the one
// added first is found.
void Animator::Add(Animation more) {
    std::ranges::move(more.states, std::back_inserter(animation.states));
    std::ranges::move(more.triggers, std::back_inserter(animation.triggers));
    std::ranges::move(more.booleans, std::back_inserter(animation.booleans));
}

bool Animator::Play(std::string_view name) {
    const auto state = std::ranges::find(animation.states, name, &Animation::State::name);
    if (state == animation.states.end()) return false;
    current = static_cast<std::size_t>(state - animation.states.begin());
    time = 0;
    return true;
}

bool Animator::SetTrigger(std::string_view name) {
    const auto trigger = std::ranges::find(animation.triggers, name, &Animation::Trigger::name);
    return trigger != animation.triggers.end() && Play(trigger->state);
}

bool Animator::SetBool(std::string_view name, bool value) {
    const auto boolean = std::ranges::find(animation.booleans, name, &Animation::Boolean::name);
    if (boolean == animation.booleans.end()) return false;
    const std::string& state = value ? boolean->whenTrue : boolean->whenFalse;
    // A state already playing counts as success and isn't restarted, so the same value can be set
    // every frame.
    return state == State() || Play(state);
}

bool Animator::IsEntering() const {
    const Animation::State& state = animation.states[current];
    return state.entry && time < state.clip.seconds;
}

Pose Animator::CurrentPose() const {
    return animation.states[current].clip.At(static_cast<float>(time));
}

void Animator::Reset() {
    current = 0;
    time = 0;
}

void Animator::Step() {
    time += FrameSeconds * speed;
    const Animation::State& state = animation.states[current];
    // Play restarts at 0, so time past the clip's end isn't carried over. A state that names
    // itself in `then` loops.
    if (time >= state.clip.seconds && !state.then.empty() && !Play(state.then))
        ContentFault("no state " + state.then + " to follow " + state.name);
}

} // namespace brimvalo
