#pragma once

#include "engine/SceneObject.h"
#include "kitchens/Menu.h"

#include <map>

namespace brimvalo {

// Every cue that the menu can play in the room, by the part it is played on and with its names filled in.
// A part that the room lacks is a content fault.
std::map<SceneObject*, Cues> CuesByPart(SceneObject& room, const Menu& menu);

} // namespace brimvalo
