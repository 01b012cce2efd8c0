#pragma once

#include "engine/Script.h"
#include "screens/DailyStreak.h"

namespace brimvalo {

// The seven tiles of the streak, of which today's pays when it is tapped.
class DailyRewards : public Script {
public:
    struct Wiring {
        // Each has its caption "CText", and as third and fourth children the parts of the claimed look.
        std::array<SceneObject*, DailyStreak::Days> DRewardItems;
        SceneObject &CText, &DText;
        std::array<SceneObject*, 3> BText;
        SceneObject& TapToCollect;
    };

    DailyRewards(SceneObject& object, Wiring wiring) : Script(object), wiring(wiring) {}

    void OnStart() override { SetupRewardData(); }

    // `dayCnt` is the tile's index, from 0.
    void CollectReward(int dayCnt);
    static void CloseTrigger();

private:
    void SetupRewardData();
    void ShowClaimed(int day, std::string_view state) const;

    Wiring wiring;
};

} // namespace brimvalo
