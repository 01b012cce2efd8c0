/*
 * Builds the soup machine from a state prefix and the caller's numbers; the names of its parts are
 * fixed, so both scenes must use them.
 */
#include "kitchens/status/SoupWok.h"

namespace brimvalo {

namespace {

std::vector<Stage> SoupFill(float seconds, bool instant) {
    const float time = instant ? 0 : seconds;
    // A single stage without cues, whose ring and wait last equally long, or no time at all when
    // cooking is instant.
    return {{.ring = time, .wait = time}};
}

} // namespace

Machine SoupWok(const std::string& prefix, int dish, int soupItem, int wokItem, Cues tapped) {
    using namespace cue;
    return {
        .name = "SoupBowl",
        .dish = dish,
        .item = soupItem,
        .cycle = SoupFill,
        .finished = {Beep()},
        .tapped = std::move(tapped),
        .holders = {.stations = "ServeSoup",
                    .item = wokItem,
                    .achievements = {29},
                    .tapped = {TapSound(), Squash(prefix + "SoupTE_{n}")},
                    .emptied = {Empty("", prefix + "SoupIdle")}},
        .filled = {Arrive("", prefix + "SoupIn_{n}")},
    };
}

} // namespace brimvalo
