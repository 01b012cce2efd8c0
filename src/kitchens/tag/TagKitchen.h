#pragma once

#include "kitchens/Kitchen.h"

namespace brimvalo {

// The kitchens of the odd restaurants and the tutorial. Every station carries its state in its tag, all share one
// double-tap window, and waste flies into a dustbin.
class TagKitchen : public Kitchen {
public:
    using Kitchen::Kitchen;

    void Mark(SceneObject& station, const char* tag) const override { station.tag = tag; }
    void ShowFood(SceneObject&, bool) const override {}
    bool Matches(const SceneObject& hit, const SceneObject& station) const override { return &hit == &station; }
    bool CountTap(const Station& station) override;
    void TapCooker(CookerRow& row, Cooker& cooker) override;
    Sequence Countdown(SceneObject& ring, float seconds, Action action) const override;
    void Throw(Waste waste, const std::string& sprite, const Station& from) override;

private:
    std::unique_ptr<BatchMachine> MakeMachine(const Machine& machine) override;
    bool TakesPress() const override;

    static constexpr float MaxTime = 0.5f;

    const Station* DblTapObject = nullptr;
    int TapCount = 0;
    std::int64_t NewTime = 0; // The last game frame of the window.
};

} // namespace brimvalo
