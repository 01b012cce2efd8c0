#pragma once

#include "core/Popup.h"
#include "screens/maps/MapWallet.h"

namespace brimvalo {

// The level map's lives panel with its countdown, and the pop-up that sells lives for diamonds.
class Energy : public Script {
public:
    static constexpr int DiamondsPerLife = 5;
    enum Offer { OneLife = 1, Refill };

    struct Wiring {
        SceneObject &LifeCount, &LifeTimer, &LifeTimerPan, &PlusIcon;
        Popup EnrgyPopCanvas;
        const MapWallet& wallet;
    };

    Energy(SceneObject& object, Wiring wiring) : Script(object), wiring(wiring) {}

    void OnStart() override { OnFrame(); }
    void OnFrame() override;

    bool IsShown() const { return wiring.EnrgyPopCanvas.IsShown(); }

    void EnergyPanCall() const;
    void PurchaseEnergy(Offer offer) const;
    void HideEnrgyPop() const { wiring.EnrgyPopCanvas.Dismiss(); }

private:
    Wiring wiring;
};

} // namespace brimvalo
