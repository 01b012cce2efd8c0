#pragma once

#include "engine/SceneObject.h"

// Looks at the objects of the running game from outside.
namespace brimvalo {

// The object and all below it, parents first.
std::vector<SceneObject*> ObjectsFrom(SceneObject& top);
// Those of an overlay come first, so that a name means the shop's object and not one that the shop covers.
std::vector<SceneObject*> AllObjects();

// `name` is the end of a path: "PExit", "Extra1/E1Count/Text". Of several matches the first that is shown wins.
// Null if there is none.
SceneObject* FindObject(std::string_view name);

// In window pixels: its tap area if it has one, else what it draws, else what is shown below it.
Rect PixelsOf(const SceneObject& object);

} // namespace brimvalo
