#pragma once

#include "scenes/kitchens/Parts.h"

// What moves on each restaurant's wall, in its kitchen and behind its upgrades.
namespace brimvalo {

Parts Table1Wall();
Parts Table2Wall();
Parts Table3Wall();
Parts Table4Wall();
Parts Table5Wall();
Parts Table6Wall();
Parts Table7Wall();
Parts Table8Wall();
Parts Table9Wall();
Parts Table10Wall();

// What lies on the sweets mansion's worktop, stations or none.
Parts Table10Mats();

} // namespace brimvalo
