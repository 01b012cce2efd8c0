#pragma once

#include <array>
#include <fmt/core.h>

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

    const char* Name() const { return Wording[index / 2].name; }
    const char* Description() const { return Wording[index / 2].description; }
    std::string Title() const { return fmt::format("{}x {}", Pack(), Name()); }
    std::string PackText() const { return fmt::format("x {}", Pack()); }
    std::string Picture() const { return fmt::format("UI_ShopBooster{}", Booster()); }

private:
    struct Words {
        const char *name, *description;
    };
    static constexpr std::array<Words, Count / 2> Wording{{
        {"Super Cooker", "Food will not be overcooked."},
        {"Double Earning", "Doubles your earned coins."},
        {"Instant Cooker", "Food will be cooked instantly"},
        {"Instant Serve", "Serve any one customer."},
        {"Magic Serve", "Serve all the waiting customers."},
    }};
};

} // namespace brimvalo
