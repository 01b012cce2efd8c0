#pragma once

#include "engine/Painter.h"

namespace brimvalo {

// How the object and all below it appear in this frame, given how its parent appears, in the order in which they are
// drawn.
std::vector<Appearance> DrawingOrder(const SceneObject& top, const Appearance& above);

// Turns the loaded scenes into a draw list: all worlds by layer, then all canvases by layer.
class Renderer {
public:
    // `pressed`, the button under the finger if any, is drawn squashed. The list is good until the next call.
    DrawList Draw(const SceneObject* pressed);

private:
    void PaintCollected();

    std::vector<Appearance> collected;
    Batcher batcher;
};

} // namespace brimvalo
