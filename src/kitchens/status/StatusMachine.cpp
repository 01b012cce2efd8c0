/*
 * Runs a machine that refills its holders after serves. A cycle waits, works, brings out the
 * missing holders and marks them full one by one; a serve hides its holder and may start the next
 * cycle. The filling flag links the two, telling a serve that a cycle is already under way.
 */
#include "kitchens/status/StatusMachine.h"

#include "core/Progress.h"
#include "kitchens/Kitchen.h"

namespace brimvalo {

namespace {

constexpr float OpeningSeconds = 1;
constexpr float ReadySeconds = 0.15f;

bool IsOut(const Plate& holder) {
    return holder.object.IsActive();
}

} // namespace

StatusMachine::StatusMachine(Kitchen& kitchen, const Machine& spec) : BatchMachine(kitchen, spec) {
    for (Plate& holder : holders.plates)
        holder.object.SetActive(false);
}

void StatusMachine::Open() {
    kitchen.object.Start(Cycle(OpeningSeconds));
}

Sequence StatusMachine::Cycle(float delay) {
    filling = true;
    co_await Wait(delay);
    co_await Work();

    ring.Reset();
    BringOutHolders();

    for (Plate& holder : holders.plates) {
        if (!IsOut(holder)) continue;
        co_await Wait(ReadySeconds);
        // The holder may have gone during the wait, and then it must not be marked full.
        if (IsOut(holder)) holder.status = Full;
    }
    station.Perform(spec.finished);
    filling = false;

    // Only a serve starts the machine, so with nothing left to serve it would stand still for good.
    if (std::ranges::none_of(holders.plates, IsOut)) kitchen.object.Start(Cycle(0));
}

void StatusMachine::BringOutHolders() {
    for (Plate& holder : holders.plates) {
        // Holders still out are left as they are, so only empty places are refilled.
        if (!holder.inPlay || IsOut(holder)) continue;
        holder.status = Plate::Busy;
        holder.object.SetActive(true);
        holder.Perform(spec.filled);
    }
}

void StatusMachine::OnServed(Plate& holder) {
    holder.object.SetActive(false);
    // A serve during a cycle normally starts nothing; the check at that cycle's end restarts the
    // machine if every holder is gone.
    if (!filling || (spec.restartsAtOnce && IsArmed(InstantCooker))) kitchen.object.Start(Cycle(0));
}

} // namespace brimvalo
