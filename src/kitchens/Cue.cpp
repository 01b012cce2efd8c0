/*
 * Builds the cue values that menus are composed of, and fills in the station marks in their texts.
 * Every word in the `cue` namespace ends up in one private helper that sets act, part, name and
 * value; the animation words add a motion to that. `After` and `Via` return altered copies, so
 * they can be chained without changing the cue they start from. Nothing is played here: a cue is
 * plain data, and its marks stay in the text until `ForStation` or `NameOf` is called with a
 * station index.
 */
#include "kitchens/Cue.h"

namespace brimvalo {

namespace {

Cue Make(Cue::Act act, std::string_view part, std::string_view name = {}, float value = 0) {
    return {.act = act, .part = std::string(part), .name = std::string(name), .value = value};
}

Cue State(std::string_view part, std::string_view state, Motion motion) {
    Cue cue = Make(Cue::Act::Play, part, state);
    cue.motion = motion;
    return cue;
}

void Replace(std::string& text, std::string_view mark, int number) {
    // Fills in the first occurrence only; a text without the mark stays as it is.
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), std::to_string(number));
}

} // namespace

std::string ForStation(std::string text, int station) {
    Replace(text, "{i}", station);
    // Index 0 turns "PToasts_{i}" into "PToasts_0" and "Toast{n}Ideal" into "Toast1Ideal".
    Replace(text, "{n}", station + 1);
    return text;
}

Cue Cue::After(float seconds) const {
    Cue later = *this;
    later.delay = seconds;
    return later;
}

Cue Cue::Via(std::string_view triggerName) const {
    Cue triggered = *this;
    triggered.trigger = triggerName;
    return triggered;
}

std::string Cue::NameOf(int station) const {
    // The suffix goes on before the marks are filled in, so it may hold a mark itself. A list that
    // isn't empty needs an entry for every index asked for.
    return ForStation(suffixes.empty() ? name : name + suffixes[station], station);
}

namespace cue {

using Act = Cue::Act;
using Name = std::string_view;

// clang-format off
Cue Rest(Name part, Name state)   { return State(part, state, Motion::Rest); }
Cue Empty(Name part, Name state)  { return State(part, state, Motion::Empty); }
Cue Arrive(Name part, Name state) { return State(part, state, Motion::Arrive); }
Cue Leave(Name part, Name state)  { return State(part, state, Motion::Leave); }
Cue Work(Name part, Name state)   { return State(part, state, Motion::Work); }
Cue Bump(Name part, Name state)   { return State(part, state, Motion::Bump); }
Cue Squash(Name state)            { return State("", state, Motion::Squash); }
Cue TapEffect()                   { return Squash().Via("TapEffect"); }

Cue Speed(Name part, float factor)         { return Make(Act::Speed, part, {}, factor); }
Cue Show(Name part)                        { return Make(Act::Show, part); }
Cue Hide(Name part)                        { return Make(Act::Hide, part); }
Cue Scale(Name part, float factor)         { return Make(Act::Scale, part, {}, factor); }
// The seconds go into `value`, which leaves `delay` free for `After`.
Cue Rise(Name part, float seconds)         { return Make(Act::Rise, part, {}, seconds); }
Cue Look(Name part, Name sprite)           { return Make(Act::Look, part, sprite); }
Cue Emit(Name part)                        { return Make(Act::Emit, part); }
Cue StopEmitting(Name part)                { return Make(Act::StopEmitting, part); }
Cue Sound(Name path)                       { return Make(Act::Sound, {}, path); }

Cue TapSound()   { return Sound("Sounds/ItemTapSFX"); }
Cue Beep()       { return Sound("Sounds/PA_BeepSnd"); }
Cue CreamSound() { return Sound("Sounds/CreamSnd"); }
Cue FrySound()   { return Sound("Sounds/FrySound"); }
// clang-format on

Cue Flag(Name part, Name boolean, bool on) {
    Cue cue = Make(Act::Flag, part, boolean, on ? 1 : 0);
    // `Make` leaves the motion at Rest, so Work is set here, for switching off as well as on.
    cue.motion = Motion::Work;
    return cue;
}

Cue SquashEach(std::vector<std::string> suffixes) {
    Cue cue = Squash();
    cue.suffixes = std::move(suffixes);
    return cue;
}

} // namespace cue

} // namespace brimvalo
