#pragma once

#include "engine/Batcher.h"

namespace brimvalo {

class SceneObject;

// An object as it appears in this frame.
struct Appearance {
    const SceneObject* object = nullptr;
    Transform toPixels;
    Rect clip; // Window pixels.
    float opacity = 1;
    int layer = 0;
};

// Adds the triangles of the object's sprite, text and particles.
void Paint(const Appearance& appearance, Batcher& batcher);

} // namespace brimvalo
