#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brimvalo {

// What an animation state is for. The scene picks a stock clip by it, unless it has one of its own for that state.
enum class Motion {
    Rest,   // In view and still.
    Empty,  // Shows nothing.
    Arrive, // Comes into view and stays.
    Leave,  // Goes out of view.
    Work,   // Keeps moving until another state is played.
    Bump,   // One short hop.
    Squash, // The answer to a tap.
};

// One thing that a station shows or sounds. Cues never change what is cooked, held or served.
//
// `part` is a path below the station: empty for the station itself, with a leading '/' for another object in the
// room. In `part` and `name`, "{i}" stands for the station's index and "{n}" for its number, which is one more.
struct Cue {
    enum class Act { Play, Flag, Speed, Show, Hide, Scale, Rise, Look, Emit, StopEmitting, Sound };

    Act act = Act::Play;
    std::string part;
    std::string name; // The state, boolean, sprite or sound. An unnamed state is not played.
    Motion motion = Motion::Rest;
    float value = 0;
    float delay = 0;
    std::string trigger;               // If set, the state is reached through this trigger.
    std::vector<std::string> suffixes; // If set, what each station appends to the name.

    Cue After(float seconds) const;
    Cue Via(std::string_view triggerName) const;

    std::string NameOf(int station) const;
};

using Cues = std::vector<Cue>;

// `text` with "{i}" and "{n}" filled in for the station of that index.
std::string ForStation(std::string text, int station);

// The words that the menus are written in.
namespace cue {

Cue Rest(std::string_view part, std::string_view state);
Cue Empty(std::string_view part, std::string_view state);
Cue Arrive(std::string_view part, std::string_view state);
Cue Leave(std::string_view part, std::string_view state);
Cue Work(std::string_view part, std::string_view state);
Cue Bump(std::string_view part, std::string_view state);
// The station itself answers a tap.
Cue Squash(std::string_view state = "TapEffectAnim");
// The same with a "TapEffectAnim" state of each station's own.
Cue SquashEach(std::vector<std::string> suffixes);
// The same through the "TapEffect" trigger.
Cue TapEffect();
// Sets an animation boolean, under which the part works.
Cue Flag(std::string_view part, std::string_view boolean, bool on);
Cue Speed(std::string_view part, float factor);

Cue Show(std::string_view part);
Cue Hide(std::string_view part);
Cue Scale(std::string_view part, float factor);
// A liquid climbs to its place from below.
Cue Rise(std::string_view part, float seconds);
Cue Look(std::string_view part, std::string_view sprite);
Cue Emit(std::string_view part);
Cue StopEmitting(std::string_view part);
Cue Sound(std::string_view path);

Cue TapSound();
Cue Beep();
Cue CreamSound();
Cue FrySound();

} // namespace cue

} // namespace brimvalo
