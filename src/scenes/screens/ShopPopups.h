#pragma once

#include "core/Popup.h"

// The shop's pop-ups, as children of `canvas`. `shop` is the object that carries the `ShopScreen`.
namespace brimvalo {

Popup AddAskPop(SceneObject& canvas, SceneObject& shop);
Popup AddNotEnoughDiamondsPop(SceneObject& canvas, SceneObject& shop);
Popup AddInfoPop(SceneObject& canvas, SceneObject& shop);

} // namespace brimvalo
