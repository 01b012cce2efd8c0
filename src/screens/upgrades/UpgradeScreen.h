#pragma once

#include "core/Popup.h"
#include "screens/upgrades/UpgradeShelf.h"

namespace brimvalo {

// Sells a restaurant's upgrades for coins: one step of one item, or all that are left.
class UpgradeScreen : public Script {
public:
    struct Wiring {
        const UpgradeShelf& shelf;
        Popup UGPopCanvas, UpAllCanvas, BuyPopCanvas;
        SceneObject& CoinPanLab;
    };

    UpgradeScreen(SceneObject& object, KitchenUpgrades upgrades, Wiring wiring)
        : Script(object), upgrades(upgrades), wiring(wiring) {}

    void OnStart() override;
    void OnFrame() override;

    void SetUpgradePop(int item);
    void PurchaseCall() const;
    void HideUpgradePop() const { wiring.UGPopCanvas.Dismiss(); }

    void ShowUpAll() const;
    void PuchAllCall() const;
    void HideUpAll() const { wiring.UpAllCanvas.Dismiss(); }

    void ShowShop() const;
    void HideBuyPop() const { wiring.BuyPopCanvas.Dismiss(); }

    static void OpenShop();
    static void BackCall();

private:
    void ShowValues() const;
    // Closes the pop-up that sold something and then cheers, or puts the offer of more coins in its place.
    void Conclude(const Popup& popup, bool bought, std::function<void()> cheer) const;

    KitchenUpgrades upgrades;
    Wiring wiring;
    int CrntItem = 0;
};

} // namespace brimvalo
