#pragma once

#include "kitchens/Menu.h"

namespace brimvalo {

// One step on the way to a dish.
struct RecipeStep {
    const Tray* tray = nullptr;
    bool cooked = false; // What the tray gives goes through a cooker first.
    int to = 0;
};

// The steps that take a plate of the line from one recipe status to another, if any do.
std::optional<std::vector<RecipeStep>> FindRecipe(const DishLine& line, int from, int to);

// The upgrade items that a dish is made of; none for a code that is not on the menu.
std::vector<int> IngredientsOf(const Menu& menu, int dish);

// The sprite of a dish in the order bubble and in flight.
std::string DishSprite(int restaurant, int dish);

} // namespace brimvalo
