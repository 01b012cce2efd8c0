/*
 * Prices and sells one restaurant's upgrade steps, whose levels live in the stored settings and
 * not in the struct. A purchase pays first and raises levels only if that worked. When no step is
 * left, the kitchen is marked as complete.
 */
#include "screens/upgrades/KitchenUpgrades.h"

#include "core/Progress.h"
#include "core/Wallet.h"

#include <fmt/core.h>

namespace brimvalo {
namespace {

bool Pay(int price) {
    if (!Spend(keys::Coins, price)) return false;
    CountForAchievements({6, 45}, price);
    Settings().SetInt(keys::TimeToUpgrade, 0);
    return true;
}

void MarkFullyUpgraded(int restaurant) {
    Settings().SetInt(keys::KitchenMax(restaurant), 1);
    CountForAchievements({16, 43, 50});
}

} // namespace

int KitchenUpgrades::Level(int item) const {
    return UpgradeLevel(restaurant, item);
}

int KitchenUpgrades::TotalPrice() const {
    int total = 0;
    // An item at level 1 adds the prices of steps 2 and up, a maxed one adds nothing.
    for (int item = 1; item <= ItemCount(); ++item)
        for (int step = Level(item) + 1; step <= MaxUpgradeLevel; ++step)
            total += UpgradeManager::UpgradePrice(restaurant, item, step);
    return total;
}

bool KitchenUpgrades::BuyStep(int item) const {
    if (!Pay(NextPrice(item))) return false;
    // NextPrice depends on the stored level, so the payment has to come before this write.
    Settings().SetInt(keys::UpgradeStatus(restaurant, item), Level(item) + 1);
    if (TotalPrice() == 0) MarkFullyUpgraded(restaurant);
    return true;
}

bool KitchenUpgrades::BuyAll() const {
    if (!Pay(TotalPrice())) return false;
    for (int item = 1; item <= ItemCount(); ++item)
        Settings().SetInt(keys::UpgradeStatus(restaurant, item), MaxUpgradeLevel);
    MarkFullyUpgraded(restaurant);
    return true;
}

std::string KitchenUpgrades::IconOf(int item) const {
    return fmt::format("T{}_{}", restaurant, item);
}

} // namespace brimvalo
