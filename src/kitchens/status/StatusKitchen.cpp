#include "kitchens/status/StatusKitchen.h"

#include "kitchens/status/StatusMachine.h"

namespace brimvalo {

namespace {

constexpr float DoubleTapSeconds = 0.3f;

// Where waste sets off from, on its station, and how far it falls from the top of its hop.
constexpr Vec2 AboveCooker{0, 19.8f}, AbovePlate{-9.1f, 33.1f}, Fall{0, -80};

// Runs the ring down frame by frame. Even a countdown of 0 takes one.
Sequence FoodProgressHandler(Handle prog, float delay, CommonClass::Action action) {
    const int frames = std::max(FramesOf(delay), 1);
    for (int left = frames; left > 0; --left) {
        CommonClass::SetArc(*prog, 360 * left / frames);
        co_await Wait(delay > 0 ? FrameSeconds : 0);
    }
    action();
}

} // namespace

bool StatusKitchen::CountTap(const Station& station) {
    object.Start(DoubleTapCountReset(&station));
    return ++TapCount[&station] == 2;
}

// Every tap starts a reset of its own, which no later tap puts off. A frame's taps come before its sequences, so the
// reset is due in the frame before the first tap that is too late.
Sequence StatusKitchen::DoubleTapCountReset(const Station* station) {
    co_await Wait(DoubleTapSeconds - FrameSeconds);
    TapCount[station] = 0;
}

void StatusKitchen::TapCooker(CookerRow& row, Cooker& cooker) {
    if (cooker.status < CookerStatus::Cooking) return;
    row.AnswerTap(cooker);
    if (cooker.status != CookerStatus::Burned)
        row.MoveCookedFoodInPlate(cooker);
    else if (CountTap(cooker))
        row.DoubleTapPan(cooker);
}

Sequence StatusKitchen::Countdown(SceneObject& ring, float seconds, Action action) const {
    if (menu.steppedRings) return CommonClass::ProgressVal(ring, seconds, std::move(action));
    return FoodProgressHandler(ring, seconds, std::move(action));
}

void StatusKitchen::Throw(Waste waste, const std::string& sprite, const Station& from) {
    Toss(sprite, from.object, waste == Waste::Burnt ? AboveCooker : AbovePlate, [this](SceneObject& trash) {
        const Vec2 top = trash.WorldPosition();
        const auto vanish = [&trash] { trash.Remove(); };
        object.Start(CommonClass::MoveTo(trash, top, top + Fall, menu.timings.trashFlight, vanish));
    });
}

std::unique_ptr<BatchMachine> StatusKitchen::MakeMachine(const Machine& machine) {
    return std::make_unique<StatusMachine>(*this, machine);
}

} // namespace brimvalo
