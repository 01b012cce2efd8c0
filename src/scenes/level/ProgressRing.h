#pragma once

#include "engine/SceneObject.h"

namespace brimvalo {

// The dial that counts down over a cooker or machine, in its cooking colours and hidden at first.
SceneObject& AddProgressRing(SceneObject& parent, Vec2 at, const std::string& name = "ProgP");

} // namespace brimvalo
