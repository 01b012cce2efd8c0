#pragma once

#include "support/GameTest.h"

namespace brimvalo {

// For trying a piece of the engine or the frame on its own: objects added here live in the running game, in front of
// everything else and through every change of scene.
class StageTest : public GameTest {
protected:
    SceneObject& AddToWorld(const ObjectSpec& spec = {}) { return Stage().world.Add(spec); }
    SceneObject& AddToCanvas(const ObjectSpec& spec) { return Stage().canvas.Add({.layer = 1000}).Add(spec); }
    Scene& Stage() { return Driver().game->scenes.Lasting(); }
    Clock& GameClock() { return Driver().game->clock; }

    // The frames that pass until it holds.
    int FramesUntil(const std::function<bool()>& condition) { return FramesOf(WaitUntil(condition, 30)); }
};

} // namespace brimvalo
