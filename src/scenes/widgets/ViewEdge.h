#pragma once

#include "engine/Script.h"

namespace brimvalo {

// Keeps its object at a side or corner of the window's view, as `AtEdge` places one on the picture's, however the
// window changes: {0, 1} is the middle of the top, and `inset` goes inward.
class ViewEdge : public Script {
public:
    ViewEdge(SceneObject& object, Vec2 side, Vec2 inset);

    void OnFrame() override;

private:
    Vec2 side, inset;
};

} // namespace brimvalo
