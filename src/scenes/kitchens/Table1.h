#pragma once

#include "scenes/kitchens/Parts.h"

namespace brimvalo {

// The pumpkin café, which the tutorial shares.
KitchenLayout Table1Layout();

} // namespace brimvalo
