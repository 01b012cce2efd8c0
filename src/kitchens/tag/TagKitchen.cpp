#include "kitchens/tag/TagKitchen.h"

#include "core/SceneFadeTransition.h"
#include "core/SoundManager.h"
#include "engine/Input.h"
#include "kitchens/tag/TagMachine.h"

namespace brimvalo {

// The opening curtain waits for game time, so it outlasts the target pop-up unseen. It must not eat the first taps.
bool TagKitchen::TakesPress() const {
    return !Input().overControl || SceneFadeTransition::instance->IsOpening();
}

// Only the first two taps of a window can be a double tap: a tap on another station takes the window over, but
// restarts neither its clock nor its count.
bool TagKitchen::CountTap(const Station& station) {
    if (TapCount == 0 || Time().GameFrame() > NewTime) {
        TapCount = 0;
        NewTime = Time().GameFrame() + FramesOf(MaxTime);
    }
    const bool twice = ++TapCount == 2 && DblTapObject == &station;
    DblTapObject = &station;
    if (twice) TapCount = 0;
    return twice;
}

void TagKitchen::TapCooker(CookerRow& row, Cooker& cooker) {
    row.AnswerTap(cooker);
    if (CountTap(cooker))
        row.DoubleTapPan(cooker);
    else
        row.MoveCookedFoodInPlate(cooker);
}

Sequence TagKitchen::Countdown(SceneObject& ring, float seconds, Action action) const {
    return CommonClass::ProgressVal(ring, seconds, std::move(action));
}

void TagKitchen::Throw(Waste, const std::string& sprite, const Station& from) {
    PlayEffect("Sounds/ExitSFX");
    Toss(sprite, from.object, {}, [this](SceneObject& trash) {
        const auto land = [this, &trash] {
            trash.Remove();
            wiring.Dustbin->Play("Gulp");
        };
        object.Start(CommonClass::MoveTo(trash, trash.WorldPosition(), wiring.Dustbin->WorldPosition(),
                                         menu.timings.trashFlight, land));
    });
}

std::unique_ptr<BatchMachine> TagKitchen::MakeMachine(const Machine& machine) {
    return std::make_unique<TagMachine>(*this, machine);
}

} // namespace brimvalo
