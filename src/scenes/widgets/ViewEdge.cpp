/*
 * Sets the object's position anew each frame, and once on construction so that it is right before
 * the first.
 */
#include "scenes/widgets/ViewEdge.h"

#include "engine/Display.h"

namespace brimvalo {

ViewEdge::ViewEdge(SceneObject& object, Vec2 side, Vec2 inset) : Script(object), side(side), inset(inset) {
    OnFrame();
}

void ViewEdge::OnFrame() {
    object.position = side * (Screen().ViewSize() / 2 - inset);
}

} // namespace brimvalo
