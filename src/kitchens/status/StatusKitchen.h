#pragma once

#include "kitchens/Kitchen.h"

namespace brimvalo {

// The kitchens of the even restaurants. Stations have a status and no tag, are told apart by name and count their
// own taps, and waste drops where it stood.
class StatusKitchen : public Kitchen {
public:
    using Kitchen::Kitchen;

    void Mark(SceneObject&, const char*) const override {}
    void ShowFood(SceneObject& food, bool on) const override { food.SetActive(on); }
    bool Matches(const SceneObject& hit, const SceneObject& station) const override { return hit.name == station.name; }
    bool CountTap(const Station& station) override;
    void TapCooker(CookerRow& row, Cooker& cooker) override;
    Sequence Countdown(SceneObject& ring, float seconds, Action action) const override;
    void Throw(Waste waste, const std::string& sprite, const Station& from) override;

private:
    std::unique_ptr<BatchMachine> MakeMachine(const Machine& machine) override;
    Sequence DoubleTapCountReset(const Station* station);

    std::map<const Station*, int> TapCount;
};

} // namespace brimvalo
