#pragma once

#include <array>
#include <fmt/core.h>

// How the five boosters are presented to the player, by their number from 1.
namespace brimvalo {

struct BoosterWords {
    const char *name, *description;
};

inline BoosterWords WordsOfBooster(int booster) {
    constexpr std::array<BoosterWords, 5> Words{{
        {"Super Cooker", "Food will not be overcooked."},
        {"Double Earning", "Doubles your earned coins."},
        {"Instant Cooker", "Food will be cooked instantly"},
        {"Instant Serve", "Serve any one customer."},
        {"Magic Serve", "Serve all the waiting customers."},
    }};
    return Words[booster - 1];
}

inline std::string BoosterPicture(int booster) {
    return fmt::format("UI_ShopBooster{}", booster);
}

} // namespace brimvalo
