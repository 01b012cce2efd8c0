/*
 * Plays a job by choosing one tap at a time from the kitchen's current state. Autoplay loops over
 * three cases: paused or held, something to tap, and nothing to do. NextTap keeps no memory
 * between calls: it rebuilds the list of wanted dishes and a LinePlan for each line, then takes
 * the first suggestion by priority.
 */
#include "driver/Autoplayer.h"

#include "core/Progress.h"
#include "driver/Harness.h"
#include "driver/LinePlan.h"
#include "driver/Objects.h"
#include "kitchens/Kitchen.h"
#include "level/OrderManager.h"

namespace brimvalo {
namespace {

constexpr int FramesPerTap = FramesPerSecond / 5;
// Taken off the wait after a tap, which keeps the rhythm at FramesPerTap.
constexpr int FramesOfATap = 2;
// How often it looks again while there is nothing to do.
constexpr int FramesPerGlance = 4;

// A dish appears once for each open order, so two customers who want dish 3 give two entries. The
// position in the list is the rank that NextTap passes to LinePlan::Advance.
std::vector<int> OpenDishesByUrgency(const CustomerFlow& customers) {
    std::vector<int> dishes;
    for (const int seat : customers.UrgencyOrder())
        for (int slot = 0; slot < SlotCount; ++slot)
            if (customers.Accepts(seat) && customers.Order(seat, slot) > 0)
                dishes.push_back(customers.Order(seat, slot));
    return dishes;
}

const SceneObject* FullHolder(const Kitchen& kitchen, int dish) {
    for (const auto& machine : kitchen.Machines())
        for (const Plate& holder : machine->holders.plates)
            if (machine->spec.dish == dish && holder.status == BatchMachine::Full) return &holder.object;
    return nullptr;
}

// Saving food from burning comes first, then the orders by urgency, then clearing waste, and last
// cooking ahead. Null means that nothing is worth a tap now.
const SceneObject* NextTap(const Kitchen& kitchen) {
    const std::vector<int> wanted = OpenDishesByUrgency(kitchen.customers);
    std::vector<LinePlan> plans;
    for (const auto& line : kitchen.Lines())
        plans.emplace_back(*line, kitchen.wiring.room, wanted);

    const SceneObject* choice = nullptr;
    const auto consider = [&](auto question) {
        // Asks the lines in turn until one answers. Once there is a choice, later questions are
        // not asked, so the order of the calls below is the priority.
        for (const LinePlan& plan : plans)
            if (!choice) choice = question(plan);
    };
    const bool canBurn = !IsArmed(SuperCooker);
    if (canBurn) consider([](const LinePlan& plan) { return plan.Rescue(); });
    // With wanted dishes {3, 7}, a finished 7 is served only if nothing can be done for the 3. For
    // the same order, a full holder goes before work on a line.
    for (std::size_t order = 0; order < wanted.size() && !choice; ++order) {
        choice = FullHolder(kitchen, wanted[order]);
        consider([order](const LinePlan& plan) { return plan.Advance(order); });
    }
    if (!CheckGarbage(CurrentJob().type)) consider([](const LinePlan& plan) { return plan.Waste(); });
    consider([canBurn](const LinePlan& plan) { return plan.CookAhead(canBurn); });
    return choice;
}

// What the pop-up that has paused the game means, unless it is the target's, which goes by itself.
std::optional<std::string> Interruption() {
    // Must be checked first, or the fallback below would report the target's pop-up as "Paused".
    if (FindObject("TablePopupManager/Target")->IsShown()) return std::nullopt;
    if (FindObject("LComp")->IsShown()) return "won";
    for (const SceneObject* object : AllObjects())
        if (object->label && object->IsShown() && object->name.ends_with("Title")) return object->Text();
    return "Paused";
}

} // namespace

Kitchen* FindKitchen() {
    for (const SceneObject* object : AllObjects())
        if (Kitchen* kitchen = object->Get<Kitchen>()) return kitchen;
    return nullptr;
}

std::optional<std::string> Autoplay(Harness& harness) {
    const Kitchen* kitchen = FindKitchen();
    if (!kitchen || !dynamic_cast<OrderManager*>(&kitchen->customers)) return std::nullopt;

    // The handle is tested before each round, as the kitchen may only be used while its object
    // exists.
    for (const Handle table = kitchen->object; table;) {
        if (harness.game->clock.IsPaused() || table->scene.held) {
            // Without a result the pop-up goes by itself, but only if frames keep passing, hence
            // the step.
            if (auto result = Interruption()) return result;
            harness.Step(FramesPerGlance);
        } else if (const SceneObject* station = NextTap(*kitchen)) {
            harness.Tap(PixelsOf(*station).Centre());
            harness.Step(FramesPerTap - FramesOfATap);
        } else {
            harness.Step(FramesPerGlance);
        }
    }
    return std::nullopt;
}

} // namespace brimvalo
