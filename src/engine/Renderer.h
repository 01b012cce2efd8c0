#pragma once

#include "engine/Painter.h"

namespace brimvalo {

// Turns the loaded scenes into a draw list: all worlds by layer, then all canvases by layer.
class Renderer {
public:
    // `pressed`, the button under the finger if any, is drawn squashed. The list is good until the next call.
    DrawList Draw(const SceneObject* pressed);

private:
    void Collect(const SceneObject& object, const Appearance& above);
    void PaintCollected();

    const SceneObject* squashed = nullptr;
    std::vector<Appearance> collected;
    Batcher batcher;
};

} // namespace brimvalo
