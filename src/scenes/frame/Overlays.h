#pragma once

#include "engine/Scene.h"

namespace brimvalo {

// The fade, the message box and the loading overlay: for every scene that is loaded in place of another.
void AddOverlays(Scene& scene);

// The title screen's promotion pop-up.
void AddPromo(Scene& scene);

} // namespace brimvalo
