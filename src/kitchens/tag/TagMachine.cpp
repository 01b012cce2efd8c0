/*
 * Runs a cooking cycle that ends by filling the empty holders in play, with the station's tag as
 * its memory. Cycle tags the station as working, waits for the work, fills, and tags it idle
 * again; OnServed reads that tag, so a holder served in mid-cycle starts no second cycle.
 */
#include "kitchens/tag/TagMachine.h"

#include "core/Tags.h"
#include "kitchens/Kitchen.h"

namespace brimvalo {

const char* TagMachine::WorkingTag() const {
    return HoldersAreDishes() ? Tags::Ideal : Tags::EffectInUse;
}

const char* TagMachine::IdleTag() const {
    return HoldersAreDishes() ? Tags::Untagged : Tags::Ideal;
}

void TagMachine::Open() {
    kitchen.object.Start(Cycle());
}

Sequence TagMachine::Cycle() {
    station.object.tag = WorkingTag();
    co_await Work();
    station.Perform(spec.finished);
    for (Plate& holder : holders.plates) {
        // A holder still full from an earlier cycle keeps its food.
        if (!holder.inPlay || holder.status != Plate::Empty) continue;
        holder.status = Full;
        holder.Perform(spec.filled);
        if (HoldersAreDishes()) holder.object.tag = Tags::InUse;
    }
    station.object.tag = IdleTag();
}

void TagMachine::OnRingEnded() {
    ring.Reset();
    station.Perform(cue::Beep());
}

bool TagMachine::AnswersTaps(const Plate& holder) const {
    return holder.status == Full || !HoldersAreDishes();
}

void TagMachine::OnServed(Plate&) {
    if (station.object.tag == IdleTag()) Open();
}

} // namespace brimvalo
