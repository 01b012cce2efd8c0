#pragma once

namespace brimvalo {

// What a finger, or the mouse with its main button, has done.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind;
    int pointer = 0;    // Tells the fingers apart while they are down.
    float x = 0, y = 0; // Window pixels, from the top left.
};

} // namespace brimvalo
