#pragma once

#include "engine/SceneObject.h"

namespace brimvalo {

// The dial of a cooker or a machine.
class ProgressRing {
public:
    explicit ProgressRing(SceneObject& object) : object(object) {}

    SceneObject& object;

    // Full and in view.
    void Show() const;
    // From now on it counts down to burning.
    void Warn() const;
    // Out of view, full, and back in its cooking colours.
    void Reset() const;

private:
    void Dress(int set) const;
};

} // namespace brimvalo
