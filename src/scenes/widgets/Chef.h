#pragma once

#include "engine/SceneObject.h"

namespace brimvalo {

struct Chef {
    SceneObject& hand; // What is added here is held up, behind the waving arm.
    SceneObject& head;
    SceneObject& jaw; // Chatters for a moment in the state "Talk".
};

// Adds the skeleton chef's limbs to `rig`. They are on the sheet "Guide".
Chef AddChef(SceneObject& rig, float waveDegrees = 14);

} // namespace brimvalo
