#pragma once

#include "engine/Scene.h"

namespace brimvalo {

// The title screen's world: the cauldron on its fire, and the staff around it. Returns the cauldron, "Play".
SceneObject& AddTitleYard(Scene& scene);

} // namespace brimvalo
