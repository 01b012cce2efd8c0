/*
 * Passes taps to a machine or its holders and plays the stages of its work cycle. Dispatch tries
 * the machine itself first, then serves a full holder and tells the family through OnServed. Work
 * is a sequence that the family starts for each cycle.
 */
#include "kitchens/BatchMachine.h"

#include "core/Progress.h"
#include "kitchens/Kitchen.h"

namespace brimvalo {

BatchMachine::BatchMachine(Kitchen& kitchen, const Machine& spec)
    : spec(spec), holders(kitchen, spec.holders), kitchen(kitchen),
      station(kitchen.wiring.room, kitchen.wiring.room.Find(spec.name)), ring(station.Part(spec.ring)) {}

void BatchMachine::Dispatch(const SceneObject& hit) {
    if (spec.tapped && kitchen.Matches(hit, station.object)) return station.Perform(*spec.tapped);
    Plate* holder = holders.Find(hit);
    if (!holder || !AnswersTaps(*holder)) return;
    holders.AnswerTap(*holder, hit);
    const float seconds = spec.servedSeconds > 0 ? spec.servedSeconds : kitchen.menu.timings.served;
    if (holder->status == Full) holders.Serve(*holder, spec.dish, seconds, [this, holder] { OnServed(*holder); });
}

Sequence BatchMachine::Work() {
    // The stages are fixed here, so a booster armed during a cycle counts only from the next one.
    const std::vector<Stage> stages =
        spec.cycle(WorkSeconds(kitchen.menu.restaurant, spec.holders.item), IsArmed(InstantCooker));
    ring.Show();
    for (const Stage& stage : stages) {
        station.Perform(stage.cues);
        if (stage.ring) {
            Sequence countdown = kitchen.Countdown(ring.object, *stage.ring, [this] { OnRingEnded(); });
            // Either the cycle stands still until the ring ends, or the countdown runs as a
            // sequence of its own beside the later stages. OnRingEnded is called in both cases.
            if (stage.untilRingEnds)
                co_await countdown;
            else
                kitchen.object.Start(std::move(countdown));
        }
        if (stage.wait) co_await Wait(*stage.wait);
    }
}

} // namespace brimvalo
