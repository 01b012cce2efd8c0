#pragma once

#include "engine/SceneObject.h"
#include "kitchens/Menu.h"

#include <map>

namespace brimvalo {

// The clips that a layout gives its parts.
struct OwnClips {
    std::optional<Clip> loop;
    std::vector<Animation::State> states;
};

// Gives every part of the room the states, triggers and booleans that the menu plays on it, and switches off the
// parts that the menu switches on.
void AnimateRoom(SceneObject& room, const Menu& menu, const std::map<SceneObject*, OwnClips>& own);

} // namespace brimvalo
