#pragma once

#include "core/Popup.h"
#include "engine/Script.h"
#include "screens/maps/JobHints.h"

namespace brimvalo {

// The pop-up that shows the chosen job, arms boosters for it and starts it, with the three that can take its place:
// the booster help, the offer to buy boosters and the suggestion to upgrade first.
class JobPopup : public Script {
public:
    static constexpr int Boosters = 3;

    struct Wiring {
        Popup TargetPopCanvas, BoosterHelp, PurchPopCanvas, TTUPop;
        SceneObject& HintPop;
    };

    JobPopup(SceneObject& object, Wiring wiring) : Script(object), wiring(wiring), hints(wiring.HintPop) {}

    // Whether any of the four is.
    bool IsShown() const;

    // Opens it afresh for the current job, with no booster armed.
    void SetTargetPop();
    void HideTargetPop();
    void ShowHintPop(JobHints::Hint hint);

    void BoosterCall(int booster);
    void PurchCallYes() const;
    void HidePurchPop() const { wiring.PurchPopCanvas.Dismiss(); }
    void ShowBHPop() const;
    void HideBHPop();

    void PlayCall() const;
    void TTUPopClose() const;
    void UpgradeCall() const;

private:
    // The player has chosen already: the pop-up is closing, or the scene is being left.
    bool IsSettled() const;
    void Arm(int booster, bool armed) const;

    Wiring wiring;
    JobHints hints;
};

} // namespace brimvalo
