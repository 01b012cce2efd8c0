#pragma once

#include "kitchens/BatchMachine.h"

namespace brimvalo {

// Its holders stand ready all the time, and the end of a cycle fills the empty ones at once.
class TagMachine : public BatchMachine {
public:
    using BatchMachine::BatchMachine;

    void Open() override;

private:
    Sequence Cycle();
    void OnRingEnded() override;
    bool AnswersTaps(const Plate& holder) const override;
    void OnServed(Plate& holder) override;

    // Holders that are their own dish are tagged when full and ignore taps when empty, and their machines have
    // tags of their own for working and idle.
    bool HoldersAreDishes() const { return spec.holders.dish.empty(); }
    const char* WorkingTag() const;
    const char* IdleTag() const;
};

} // namespace brimvalo
