#pragma once

#include <optional>
#include <string>

namespace brimvalo {

class Harness;
class Kitchen;

// The kitchen of the running scene, or null.
Kitchen* FindKitchen();

// Plays the running job by taps alone, at most five a second, until a pop-up ends or interrupts it. Returns "won" or
// that pop-up's title, and nothing if no job is being played.
std::optional<std::string> Autoplay(Harness& harness);

} // namespace brimvalo
