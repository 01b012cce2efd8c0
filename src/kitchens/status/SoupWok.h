#pragma once

#include "kitchens/Menu.h"

namespace brimvalo {

// The soup wok that two restaurants have. `prefix` begins the names of the bowls' states, and `tapped` is
// how the wok itself answers a tap.
Machine SoupWok(const std::string& prefix, int dish, int soupItem, int wokItem, Cues tapped);

} // namespace brimvalo
