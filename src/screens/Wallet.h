#pragma once

#include "core/Keys.h"
#include "engine/StoredSettings.h"

#include <algorithm>

// Coins, diamonds and booster stocks, by their stored key.
namespace brimvalo {

// A stored debt, which no code could have written, reads as nothing.
inline int Balance(std::string_view key) {
    return std::max(0, Settings().GetInt(key));
}

inline void Credit(std::string_view key, int amount) {
    Settings().SetInt(key, Balance(key));
    Settings().Add(key, amount);
}

} // namespace brimvalo
