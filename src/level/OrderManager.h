#pragma once

#include "level/CustomerFlow.h"
#include "level/TablePopupManager.h"

namespace brimvalo {

// The customers of a real job, and its rules: the target, the clock, what is forbidden, and what a win stores.
class OrderManager : public CustomerFlow {
public:
    OrderManager(SceneObject& object, Wiring wiring, TablePopupManager& popups);

    // The target pop-up closes after its seconds or at the first press. A kitchen that is made after this script
    // finds the game running when it looks at that press.
    void StartTable(float popupSeconds, std::function<void()> onPlay) override;
    void OnFrame() override;
    void Report(Mishap mishap) override;

private:
    void OnCustomerServed(float patience) override;
    void OnLastCustomerLeaving() override;

    void BeginPlay();
    // Starts the clock afresh, whatever was left on it.
    void UpdateTimerCount(int seconds);
    Sequence Timer(int seconds);
    // Wins the job if its target is met, counting what is still flying in, and else makes that offer.
    void Judge(SecondChance offer);
    // For a rule broken while the job is open.
    void ShowSecondChancePop(SecondChance offer);
    void Offer(SecondChance offer);
    void GoOn(SecondChance bought);
    void ChangeTotalCust();
    void SetLevelComp();

    TablePopupManager& popups;
    const JobDesign job = CurrentJob();
    std::function<void()> onPlay;
    RunningSequence targetPopup, timer;
    float TotalProg = 0;            // The patience that the served customers had left, summed.
    int upgradeFlagBeforeOffer = 0; // As stored before the pending offer.
};

} // namespace brimvalo
