#include "kitchens/status/StatusKitchen.h"

#include "kitchens/status/StatusMachine.h"

namespace brimvalo {

namespace {

constexpr float DoubleTapCountReset = 0.3f;

/// Runs the ring down frame by frame. Even a countdown of 0 takes one.
Sequence FoodProgressHandler(Handle prog, float delay, CommonClass::Action action) {
    const int frames = std::max(FramesOf(delay), 1);
    for (int left = frames; left > 0; --left) {
        CommonClass::SetArc(*prog, 360 * left / frames);
        co_await Wait(delay > 0 ? FrameSeconds : 0);
    }
    action();
}

} // namespace

// Every tap starts a reset of its own, which no later tap puts off.
bool StatusKitchen::CountTap(const Station& station) {
    int& count = TapCount[&station];
    After(DoubleTapCountReset, [&count] { count = 0; });
    return ++count == 2;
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
    const Vec2 lift = waste == Waste::Burnt ? Vec2{0, 19.8f} : Vec2{-9.1f, 33.1f};
    Toss(sprite, from.object, lift, [this](SceneObject& trash) {
        const Vec2 top = trash.WorldPosition();
        object.Start(
            CommonClass::MoveTo(trash, top, top - Vec2{0, 80}, menu.timings.trashFlight, [&trash] { trash.Remove(); }));
    });
}

std::unique_ptr<BatchMachine> StatusKitchen::MakeMachine(const Machine& machine) {
    return std::make_unique<StatusMachine>(*this, machine);
}

} // namespace brimvalo
