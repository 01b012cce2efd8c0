#pragma once

#include "screens/upgrades/UpgradeScreen.h"

namespace brimvalo {

// Adds the upgrade screen's three pop-ups to the canvas, and the script that runs them.
UpgradeScreen& AddUpgradePopups(SceneObject& canvas, KitchenUpgrades upgrades, const UpgradeShelf& shelf,
                                SceneObject& coinLabel);

} // namespace brimvalo
