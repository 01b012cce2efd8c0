#pragma once

#include "tables/TargetTypes.h"

#include <array>
#include <string_view>

namespace brimvalo {

inline constexpr int RestaurantCount = 10;
inline constexpr int LevelsPerRestaurant = 15;
inline constexpr int JobsPerLevel = 3;
inline constexpr int MaxUpgradeLevel = 2;

// What an upgrade item's amount means.
enum class UpgradeTypes {
    None,         // There is no such item.
    Price,        // An ingredient: the coins it adds to every dish that contains it.
    QuantityTime, // An appliance: how many are in play. It also has a working time.
    Quantity,     // Plates: how many are in play.
};

struct UpgradeItem {
    std::string_view name;
    UpgradeTypes type = UpgradeTypes::None;
    std::array<int, MaxUpgradeLevel> prices{};      // Coins to leave upgrade level 0 and 1.
    std::array<int, MaxUpgradeLevel + 1> amounts{}; // By upgrade level.
    std::array<int, MaxUpgradeLevel + 1> seconds{}; // An appliance's working time, by upgrade level.
};

struct JobDesign {
    TargetTypes type = TargetTypes::None;
    int target = 0;
    std::array<int, 3> customers{}; // How many order one, two and three dishes.
    int seconds = 0;                // The time limit, or 0.

    constexpr int CustomerTotal() const { return customers[0] + customers[1] + customers[2]; }
};

// The design tables. Restaurants, items, levels, jobs and upgrade steps count from 1, upgrade levels from 0.
// Whatever lies outside the tables reads as 0 or empty, so asking before a job is chosen is harmless.
namespace UpgradeManager {

// The kinds of UpgradeValue.
inline constexpr int Amount = 1;
inline constexpr int Seconds = 2;

int UGTableItemCnt(int restaurant);
UpgradeItem Item(int restaurant, int item);
std::string_view DishNames(int restaurant, int item);
// The coins that buy upgrade level `step`.
int UpgradePrice(int restaurant, int item, int step);
int UpgradeValue(int restaurant, int item, int kind, int upgradeLevel);

JobDesign Job(int restaurant, int level, int job);
TargetTypes TrgtTyp(int restaurant, int level, int job);
int TrgtVal(int restaurant, int level, int job);
// Slot 0 is the time limit in seconds; slots 1 to 3 are the customers who order that many dishes.
int CustCount(int restaurant, int level, int job, int slot);

} // namespace UpgradeManager

} // namespace brimvalo
