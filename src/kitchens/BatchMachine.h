#pragma once

#include "kitchens/PlateRow.h"
#include "kitchens/ProgressRing.h"

namespace brimvalo {

// A machine in play, with its holders. Its family says how a cycle begins and ends.
class BatchMachine {
public:
    // The status of a holder whose dish can be served.
    static constexpr int Full = 1;

    BatchMachine(Kitchen& kitchen, const Machine& spec);
    virtual ~BatchMachine() = default;

    const Machine& spec;
    PlateRow holders;

    // The first cycle, when play begins.
    virtual void Open() = 0;
    // Does nothing if the hit object is not of this machine.
    void Dispatch(const SceneObject& hit);

protected:
    // Goes through the stages of one cycle.
    Sequence Work();
    virtual void OnRingEnded() {}
    virtual bool AnswersTaps(const Plate& holder) const = 0;
    virtual void OnServed(Plate& holder) = 0;

    Kitchen& kitchen;
    Station station;
    ProgressRing ring;
};

} // namespace brimvalo
