/*
 * Turns the menu's cues into animations for the parts of a room. Cues are grouped by part; a part
 * then gets a starting state, a stock clip for each new state name, and its triggers and booleans.
 * The layout's own states go in last and replace stock ones of the same name.
 */
#include "scenes/kitchens/CueStates.h"

#include "scenes/kitchens/MenuCues.h"

namespace brimvalo {

namespace {

constexpr const char* IdleState = "Idle";

Clip StockClip(Motion motion) {
    switch (motion) {
    case Motion::Empty: return clips::Hidden();
    case Motion::Arrive: return clips::Drop(30, 0.28f);
    // The fade waits 0.1 seconds and takes 0.12, so it ends with the movement at 0.22.
    case Motion::Leave: return clips::Tween({}, {.offset = {0, 40}}, 0.22f).With(clips::FadeOut(0.12f).After(0.1f));
    case Motion::Work: return clips::Bob({0, 1.5f}, 0.5f).With(clips::Swing(1.5f, 0.8f));
    case Motion::Bump: return clips::Hop(10, 0.25f);
    case Motion::Squash: return clips::Squash(0.1f);
    case Motion::Rest: break;
    }
    return clips::Still();
}

bool IsState(const Cue& cue) {
    return cue.act == Cue::Act::Play && !cue.name.empty();
}

// A boolean leads to a state of its own name.
bool NeedsState(const Cue& cue) {
    return IsState(cue) || cue.act == Cue::Act::Flag;
}

// What comes and goes starts out of sight; anything else starts at rest.
Animation::State DefaultState(const Cues& cues, const std::optional<Clip>& loop) {
    if (loop) return {IdleState, *loop};
    // The order is one of preference: a cue for Empty wins over one for Arrive, wherever they
    // stand in the list.
    for (const Motion motion : {Motion::Empty, Motion::Arrive, Motion::Rest}) {
        const auto found =
            std::ranges::find_if(cues, [&](const Cue& cue) { return IsState(cue) && cue.motion == motion; });
        if (found == cues.end()) continue;
        // Starting in the arrival itself would play the drop at once, so the part waits in a
        // hidden state.
        if (motion == Motion::Arrive) return {IdleState, clips::Hidden()};
        return {found->name, StockClip(motion)};
    }
    return {IdleState, clips::Still()};
}

Animation AnimationOf(const Cues& cues, const OwnClips& own) {
    Animation animation{.states = {DefaultState(cues, own.loop)}};
    // A copy, since adding states below may move the first one in memory.
    const std::string first = animation.states.front().name;
    const auto named = [&](const std::string& name) {
        return std::ranges::find(animation.states, name, &Animation::State::name);
    };

    for (const Cue& cue : cues) {
        if (!NeedsState(cue)) continue;
        if (cue.act == Cue::Act::Flag) animation.booleans.push_back({cue.name, cue.name, first});
        if (!cue.trigger.empty()) animation.triggers.push_back({cue.trigger, cue.name});
        // A bump or squash is over quickly and must hand back to the loop, or the loop would stop
        // for good.
        const bool backToLoop = own.loop && (cue.motion == Motion::Bump || cue.motion == Motion::Squash);
        // The first cue of a name decides its clip. A later one with the same name adds no state,
        // though its trigger still counts.
        if (named(cue.name) == animation.states.end())
            animation.states.push_back({cue.name, StockClip(cue.motion), backToLoop ? first : ""});
    }
    for (const Animation::State& state : own.states) {
        if (const auto stock = named(state.name); stock != animation.states.end())
            *stock = state;
        else
            animation.states.push_back(state);
    }
    return animation;
}

} // namespace

void AnimateRoom(SceneObject& room, const Menu& menu, const std::map<SceneObject*, OwnClips>& own) {
    std::map<SceneObject*, Cues> byPart = CuesByPart(room, menu);
    // Gives parts without cues an empty entry, so that the next loop reaches their own clips too;
    // existing cues are kept.
    for (const auto& [part, clips] : own)
        byPart.try_emplace(part);

    for (const auto& [part, cues] : byPart) {
        if (own.contains(part))
            part->Animate(AnimationOf(cues, own.at(part)));
        else if (std::ranges::any_of(cues, NeedsState))
            part->Animate(AnimationOf(cues, {}));
        if (std::ranges::count(cues, Cue::Act::Show, &Cue::act) > 0) part->SetActive(false);
    }
}

} // namespace brimvalo
