#pragma once

#include "engine/SceneObject.h"

// Ready-made sequences. Start one on an object with its action, or await it without.
namespace brimvalo::CommonClass {

using Action = std::function<void()>;

// A straight move between world positions, in game time, that ends exactly on `endPos` and never in its first frame.
// If the object is removed on the way, it ends without the action.
Sequence MoveTo(Handle obj, Vec2 beginPos, Vec2 endPos, float time, Action method = {});

// The action after a delay.
Sequence ChangeTag(float delay, Action method);
Sequence ChangeTagRealTime(float delay, Action method);

// Counts the ring down in steps of 0.05 s, and ends one step before it is empty: at once for a delay of 0.
Sequence ProgressVal(Handle prog, float delay, Action method = {});

// Sets the "_Arc2" of a progress ring: 360 is full.
void SetArc(SceneObject& prog, int degrees);

} // namespace brimvalo::CommonClass
