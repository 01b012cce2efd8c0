#pragma once

#include "engine/SceneObject.h"

namespace brimvalo {

// The bubble beside the job pop-up that explains one part of the target at a time.
class JobHints {
public:
    enum Hint { None, Goal, Bans, GoalBesideBans, CustomersOrTime };

    explicit JobHints(SceneObject& hintPop) : HintPop(hintPop) {}

    // Asking for the hint that shows hides it.
    void ShowHintPop(Hint hint);
    void Hide();

private:
    SceneObject& HintPop;
    Hint shown = None;
};

} // namespace brimvalo
