/*
 * Finds the steps between two plate statuses by a depth-first search, and uses them to list what a
 * dish is made of, which is what its price is added up from.
 */
#include "kitchens/Recipes.h"

#include <fmt/core.h>

namespace brimvalo {

std::optional<std::vector<RecipeStep>> FindRecipe(const DishLine& line, int from, int to) {
    // An empty recipe means nothing is left to do, unlike nullopt, which means there is no way.
    if (from == to) return std::vector<RecipeStep>{};

    // The steps point at the trays inside the line, so it must outlive them. The cooker's steps
    // are tried first, then the toppings in their listed order, and the first way found wins.
    std::vector<RecipeStep> choices;
    const auto offer = [&](const Tray& tray, const Addition& addition, bool cooked) {
        for (const Step& step : addition.steps)
            if (step.from == from) choices.push_back({&tray, cooked, step.to});
    };
    if (line.cookers) offer(line.cookers->tray, line.cookers->adds, true);
    for (const Topping& topping : line.toppings)
        offer(topping.tray, topping.adds, false);

    // Statuses only rise, so the search ends.
    for (const RecipeStep& first : choices) {
        if (auto rest = FindRecipe(line, first.to, to)) {
            rest->insert(rest->begin(), first);
            return rest;
        }
    }
    return std::nullopt;
}

std::vector<int> IngredientsOf(const Menu& menu, int dish) {
    for (const Machine& machine : menu.machines)
        if (machine.dish == dish) return {machine.item};

    std::vector<int> items;
    for (const DishLine& line : menu.lines) {
        const int status = dish - line.plates.dishOffset;
        // Dish 9 in restaurant 8 is no jalapeno status, but less the crabs' offset of 7 it is
        // status 2.
        if (status < line.plates.firstDish) continue;
        if (const auto recipe = FindRecipe(line, 0, status)) {
            for (const RecipeStep& step : *recipe)
                items.push_back(step.tray->item);
            break;
        }
    }
    return items;
}

std::string DishSprite(int restaurant, int dish) {
    return fmt::format("T{}_CustItem{}", restaurant, dish);
}

} // namespace brimvalo
