#pragma once

#include "kitchens/Kitchen.h"
#include "scenes/kitchens/Parts.h"

namespace brimvalo {

// Builds a restaurant's wall, counter and stations, and nothing that plays them.
KitchenWiring AddKitchenRoom(Scene& scene, const Menu& menu, const KitchenLayout& layout);

// Builds a restaurant's wall and its bare counter, as a backdrop.
void AddEmptyKitchen(Scene& scene, int restaurant);

// Over all that a kitchen's room draws, the worktop and the flights above it included.
constexpr int OverRoomLayer = 40;

// Builds a restaurant's whole scene.
void BuildKitchen(Scene& scene, Menu menu, const KitchenLayout& layout);

} // namespace brimvalo
