/*
 * Takes food through a row of cookers, from raw to cooked and then to a plate, or to burnt and
 * thrown away. FillPan starts a countdown that ends in OnCooked, which may start another that ends
 * in OnBurned. MoveCookedFoodInPlate and DoubleTapPan both leave through Vacate, which frees the
 * cooker after a delay. The status decides which of these steps a cooker accepts, and SetStatus
 * keeps its tag in line with it.
 */
#include "kitchens/CookerRow.h"

#include "core/GlobalManager.h"
#include "core/Progress.h"
#include "core/SoundManager.h"
#include "core/Tags.h"
#include "kitchens/Kitchen.h"

namespace brimvalo {

namespace {

using Doneness = Cookers::Doneness;

// Cookers that are out of play also have the status Empty, so the status alone isn't enough.
bool IsFree(const Cooker& cooker) {
    return cooker.inPlay && cooker.status == CookerStatus::Empty;
}

const char* TagOf(CookerStatus status) {
    switch (status) {
    case CookerStatus::HandingOver: return Tags::EffectInUse;
    case CookerStatus::Cooking: return Tags::InUse;
    case CookerStatus::Cooked: return Tags::Cooked;
    case CookerStatus::Burned: return Tags::Burned;
    case CookerStatus::Empty: break;
    }
    return Tags::Ideal;
}

} // namespace

CookerRow::CookerRow(Kitchen& kitchen, const Cookers& spec, PlateRow& plates)
    : spec(spec), kitchen(kitchen), plates(plates) {
    SceneObject& room = kitchen.wiring.room;
    for (const std::string& name : kitchen.menu.Row(spec.stations, spec.item)) {
        // Delayed callbacks keep references to cookers, which stay valid because a deque doesn't
        // move its elements when it grows at the end. The index is the size before the addition:
        // with 2 in play, cookers 0 and 1 are.
        Cooker& cooker = cookers.emplace_back(room, room.Find(name), static_cast<int>(cookers.size()));
        cooker.inPlay = cooker.index < kitchen.InPlay(spec.item);
        ShowWhetherBought(cooker);
        kitchen.ShowFood(cooker.Part(spec.food.part), false);
        if (cooker.inPlay) cooker.Perform(spec.setUp);
    }
}

void CookerRow::ShowWhetherBought(const Cooker& cooker) const {
    const char* tag = cooker.inPlay ? Tags::Ideal : Tags::Disabled;
    kitchen.Mark(cooker.object, tag);
    switch (spec.locking) {
    // The cases build on each other: a tagged overlay is also an overlay, and with either of them
    // the cooker itself is hidden while it is out of play. Child switches only the lock and leaves
    // the cooker active.
    case Lock::TaggedOverlay: kitchen.Mark(cooker.Part(spec.lock), tag); [[fallthrough]];
    case Lock::Overlay: cooker.Part(spec.lock).SetActive(!cooker.inPlay); [[fallthrough]];
    case Lock::Absent: cooker.object.SetActive(cooker.inPlay); break;
    case Lock::Child: cooker.Part(spec.lock).SetActive(!cooker.inPlay); break;
    case Lock::OwnSprite: cooker.object.tint = Color{}.Faded(cooker.inPlay ? 0 : 1); break;
    }
}

bool CookerRow::HasRoom() const {
    return std::ranges::any_of(cookers, IsFree);
}

float CookerRow::CookSeconds() const {
    // A time set in the kitchen's options goes before both the booster and the usual work time.
    return kitchen.options.cookSeconds.value_or(
        IsArmed(InstantCooker) ? 0 : WorkSeconds(kitchen.menu.restaurant, spec.item));
}

void CookerRow::FillPan() {
    const auto free = std::ranges::find_if(cookers, IsFree);
    if (free == cookers.end()) return;
    Cooker& cooker = *free;

    PlayEffect("Sounds/PA_GrillPutSFX");
    SetStatus(cooker, CookerStatus::Cooking);
    SetLook(cooker, Doneness::Raw);
    kitchen.ShowFood(cooker.Part(spec.food.part), true);
    cooker.Perform(spec.food.In());
    cooker.Perform(spec.loaded);
    Ring(cooker).Show();
    kitchen.object.Start(kitchen.Countdown(Ring(cooker).object, CookSeconds(), [this, &cooker] { OnCooked(cooker); }));
}

void CookerRow::OnCooked(Cooker& cooker) {
    SetStatus(cooker, CookerStatus::Cooked);
    SetLook(cooker, Doneness::Cooked);
    const ProgressRing ring = Ring(cooker);
    ring.Warn();
    cooker.Perform(spec.cooked);
    cooker.Perform(cue::Beep());

    const KitchenOptions& options = kitchen.options;
    // If the options give a burnSeconds function, its answer is final, and an empty one means that
    // the food never burns. Otherwise the burn time is the cooking time plus FoodBurnTime.
    const std::optional<float> seconds =
        options.burnSeconds ? options.burnSeconds() : CookSeconds() + GlobalManager::FoodBurnTime;
    if (IsArmed(SuperCooker))
        ring.object.SetActive(false);
    else if (seconds)
        cooker.burning =
            kitchen.object.Start(kitchen.Countdown(ring.object, *seconds, [this, &cooker] { OnBurned(cooker); }));
}

void CookerRow::OnBurned(Cooker& cooker) {
    SetStatus(cooker, CookerStatus::Burned);
    SetLook(cooker, Doneness::Burnt);
    cooker.Perform(cue::Emit(Soot));
    Ring(cooker).Reset();
    PlayEffect("Sounds/PA_BurntSFX");
    kitchen.Report(Mishap::Overcooked);
}

void CookerRow::AnswerTap(Cooker& cooker) const {
    cooker.Perform(cue::TapSound());
    cooker.Perform(spec.tapped);
}

void CookerRow::MoveCookedFoodInPlate(Cooker& cooker) {
    if (cooker.status != CookerStatus::Cooked) return;
    const auto [taker, step] = plates.Taker(spec.adds, true);
    if (!taker) return cooker.Perform(spec.blocked);

    const Timings& timings = kitchen.menu.timings;
    // The status changes first, so a second tap during the handover fails the check at the top.
    // The burn countdown has to stop too, or it would later mark this cooker as burned.
    SetStatus(cooker, CookerStatus::HandingOver);
    cooker.burning.Stop();
    Ring(cooker).Reset();
    // With a travel time of 0.5 the cooker is free after 0.5 seconds, as the plate gets the food.
    // With none, it is free once handOver has passed.
    Vacate(cooker, spec.FoodLeaves(), timings.travel > 0 ? timings.travel : timings.handOver);
    cooker.Perform(spec.taken);
    if (spec.rawAgain == RawAgain::WhenTaken) SetLook(cooker, Doneness::Raw);

    Plate& plate = plates.Reserve(*taker, *step);
    kitchen.Mark(plate.object, Tags::InUse);
    kitchen.After(timings.travel, [this, &plate, step = step, seconds = timings.handOver] {
        kitchen.Mark(plates.Dish(plate), Tags::EffectInUse);
        plates.Add(plate, spec.adds, *step, seconds);
    });
}

void CookerRow::DoubleTapPan(Cooker& cooker) {
    // The status stays Burned until Vacate's delay is over, so only clearing keeps a second double
    // tap from throwing the same food again.
    if (cooker.status != CookerStatus::Burned || cooker.clearing) return;
    cooker.clearing = true;
    cooker.Perform(cue::StopEmitting(Soot));
    Vacate(cooker, spec.food.idle.empty() ? spec.FoodLeaves() : spec.food.Idle(), kitchen.menu.timings.cookerThrown);
    // Food that flies is left to Throw, without the sound and report below.
    if (spec.burntFlies) return kitchen.Throw(Kitchen::Waste::Burnt, spec.FoodSprite(Doneness::Burnt), cooker);
    PlayEffect("Sounds/ExitSFX");
    kitchen.Report(Mishap::Discarded);
}

void CookerRow::Vacate(Cooker& cooker, const Cue& leaving, float seconds) {
    // Food that is taken the moment it went in must not set an empty cooker smoking afterwards.
    cooker.CancelPending();
    cooker.Perform(leaving);
    cooker.Perform(spec.emptied);
    // Until this runs, the status is still HandingOver or Burned, so FillPan passes the cooker
    // over.
    kitchen.After(seconds, [this, &cooker] {
        kitchen.ShowFood(cooker.Part(spec.food.part), false);
        // Burnt food turns raw here whatever rawAgain says, since WhenTaken resets the look only
        // on the way to a plate. This must come before clearing is reset. The food is hidden by
        // then, and Empty comes last, when the cooker is ready for FillPan.
        if (cooker.clearing || spec.rawAgain == RawAgain::WhenFree) SetLook(cooker, Doneness::Raw);
        cooker.Perform(spec.cleared);
        cooker.clearing = false;
        SetStatus(cooker, CookerStatus::Empty);
    });
}

void CookerRow::SetStatus(Cooker& cooker, CookerStatus status) const {
    cooker.status = status;
    kitchen.Mark(cooker.object, TagOf(status));
}

void CookerRow::SetLook(Cooker& cooker, Doneness doneness) const {
    cooker.Part(spec.food.part).SetSprite(spec.FoodSprite(doneness));
}

} // namespace brimvalo
