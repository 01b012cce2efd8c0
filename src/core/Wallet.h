#pragma once

#include "core/Keys.h"
#include "engine/StoredSettings.h"

#include <algorithm>

// Coins, diamonds and booster stocks, by their stored key. Every screen and kitchen shows, checks and changes the coins
// and diamonds through here, so that what is shown is what is stored.
namespace brimvalo {

// A stored debt, which no code could have written, reads as nothing.
inline int Balance(std::string_view key) {
    return std::max(0, Settings().GetInt(key));
}

// Adds to the balance, so that a debt gives way to what is earned.
inline void Credit(std::string_view key, int amount) {
    Settings().SetInt(key, Balance(key));
    Settings().Add(key, amount);
}

// Takes the price if the balance holds it. True if it did.
inline bool Spend(std::string_view key, int price) {
    if (Balance(key) < price) return false;
    Credit(key, -price);
    return true;
}

} // namespace brimvalo
