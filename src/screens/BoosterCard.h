#pragma once

#include "screens/Boosters.h"

namespace brimvalo {

// An offer of the shop. Every booster has two cards in a row: a small pack and a large one.
struct BoosterCard {
    static constexpr int Count = 10;
    static constexpr int FirstProductId = 21;

    int index; // From 0.

    int Booster() const { return index / 2 + 1; }
    bool IsLarge() const { return index % 2 == 1; }
    int Pack() const { return IsLarge() ? 10 : 5; }
    int Price() const { return IsLarge() ? 210 : 120; } // Diamonds.

    const char* Name() const { return WordsOfBooster(Booster()).name; }
    const char* Description() const { return WordsOfBooster(Booster()).description; }
    std::string Title() const { return fmt::format("{}x {}", Pack(), Name()); }
    std::string PackText() const { return fmt::format("x {}", Pack()); }
    std::string Picture() const { return BoosterPicture(Booster()); }
};

} // namespace brimvalo
