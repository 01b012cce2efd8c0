#pragma once

#include "scenes/kitchens/CueStates.h"
#include "scenes/kitchens/Parts.h"
#include "scenes/kitchens/StationFittings.h"

namespace brimvalo {

// Turns parts into objects, and keeps what can only be given to them once the whole room stands.
class PartBuilder {
public:
    // The parts' depths count from the layer of `group`.
    void Fill(SceneObject& group, const Parts& parts) { AddAll(group, parts, group.layer.value_or(0), 0); }

    std::map<SceneObject*, OwnClips> clips;
    RingPlaces ringPlaces;

private:
    // `index` is that of the nearest copy in a row, which the parts below it take over.
    void AddAll(SceneObject& parent, const Parts& parts, int layer, int index);
    void Add(SceneObject& parent, const Part& part, int layer, int index);
};

} // namespace brimvalo
