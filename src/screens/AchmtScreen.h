#pragma once

#include "engine/Controls.h"
#include "screens/Achievements.h"

namespace brimvalo {

// The list of achievements, where those that have been reached are claimed.
class AchmtScreen : public Script {
public:
    struct Wiring {
        ScrollView& scrollRect;
        SceneObject& scrollPanel; // Has a row "Achmt_" + number for every achievement.
        SceneObject &CoinCountLab, &DiamondCountLab;
        std::string AchmtPop, AchmtTrophy; // The sprites of a claimed row and its trophy.
    };

    AchmtScreen(SceneObject& object, Wiring wiring, std::vector<Achievement> items)
        : Script(object), wiring(std::move(wiring)), items(std::move(items)) {}

    void OnStart() override;

    static void BackCall();

private:
    SceneObject& RowOf(const Achievement& item) const;
    void FillRow(const Achievement& item);
    void ShowState(const Achievement& item) const;
    void SnapTo(const SceneObject& row) const;
    void ClaimCall(const Achievement& item);

    Wiring wiring;
    const std::vector<Achievement> items;
    RunningSequence coinFlyIn; // No other claim is taken while it runs.
};

} // namespace brimvalo
