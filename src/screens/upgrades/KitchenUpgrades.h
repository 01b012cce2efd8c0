#pragma once

#include "tables/UpgradeManager.h"

#include <string>

namespace brimvalo {

// What one restaurant's upgrades cost, and the buying of them. Items count from 1.
struct KitchenUpgrades {
    int restaurant;

    int ItemCount() const { return UpgradeManager::UGTableItemCnt(restaurant); }
    UpgradeItem Item(int item) const { return UpgradeManager::Item(restaurant, item); }
    int Level(int item) const;
    bool IsMaxed(int item) const { return Level(item) == MaxUpgradeLevel; }
    // Of an item that is not maxed.
    int NextPrice(int item) const { return UpgradeManager::UpgradePrice(restaurant, item, Level(item) + 1); }
    // Of every step that is left.
    int TotalPrice() const;

    // Each returns false, and changes nothing, if the coins don't suffice.
    bool BuyStep(int item) const;
    bool BuyAll() const;

    // The item's picture, on the kitchen's own sheet.
    std::string IconOf(int item) const;
};

} // namespace brimvalo
