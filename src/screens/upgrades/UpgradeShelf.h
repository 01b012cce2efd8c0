#pragma once

#include "engine/Script.h"
#include "screens/upgrades/KitchenUpgrades.h"

namespace brimvalo {

// The items of the upgrade screen, a page at a time. Those of the other pages are scaled to nothing.
class UpgradeShelf : public Script {
public:
    static constexpr int ItemsPerPage = 9;

    // Its object holds the cards in "UpgrdItem", each with its price "UpgrdBtn_<item>", and the page buttons "NextBtn"
    // and "PrevBtn".
    UpgradeShelf(SceneObject& tableSetup, KitchenUpgrades upgrades) : Script(tableSetup), upgrades(upgrades) {}

    void OnStart() override;

    void NextCall() { TurnTo(NPCnt + 1); }
    void PrevCall() { TurnTo(NPCnt - 1); }

    // Brings every item's price and stars up to date.
    void ShowLevels() const;
    void Sparkle(int item) const;
    // The sparkle, and a swell of the item's card.
    void ShowUpgradeEffect(int item) const;

    SceneObject& UGItem(int item) const;

private:
    static int PageOf(int item) { return (item - 1) / ItemsPerPage; }

    SceneObject& UGBtn(int item) const;
    void TurnTo(int page);
    void ShowPageButtons(bool shown) const;

    KitchenUpgrades upgrades;
    int NPCnt = 0; // The page that shows.
};

} // namespace brimvalo
