#pragma once

#include "engine/Scene.h"

namespace brimvalo {

// For an overlay, which uses the box of the scene beneath if there is one.
void AddMessageBox(Scene& scene);

// The fade, the message box and the loading overlay: for every scene that is loaded in place of another.
void AddOverlays(Scene& scene);

// The title screen's promotion pop-up.
void AddPromo(Scene& scene);

} // namespace brimvalo
