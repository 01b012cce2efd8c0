#pragma once

#include "kitchens/BatchMachine.h"

namespace brimvalo {

// Its holders are out of sight while empty. A cycle brings them out, and they become ready one after the other.
class StatusMachine : public BatchMachine {
public:
    StatusMachine(Kitchen& kitchen, const Machine& spec);

    void Open() override;

private:
    Sequence Cycle(float delay);
    void BringOutHolders();
    bool AnswersTaps(const Plate& holder) const override { return holder.object.IsShown(); }
    void OnServed(Plate& holder) override;

    bool filling = false;
};

} // namespace brimvalo
