/*
 * Derives cues, names and numbers from the menu data. Layers and cookers yield the cues that bring
 * food in and take it away, and a dish line gathers all the layers its plates may have to clear.
 * Amounts and working times are looked up at the player's current upgrade level.
 */
#include "kitchens/Menu.h"

#include "core/Progress.h"

namespace brimvalo {

Cue Layer::In() const {
    return cue::Arrive(part, in).Via(trigger);
}

Cue Layer::Idle() const {
    // With a trigger, an idle state "Ideal" is reached through the trigger "Ideal"; without one
    // the cue gets an empty trigger.
    return cue::Empty(part, idle).Via(trigger.empty() ? "" : idle);
}

Layer InOrIdle(const std::string& part, const std::string& states) {
    return {part, states + "_In", states + "_Idle"};
}

Layer Idling(const std::string& part, const std::string& idle) {
    return {part, idle + "In", idle};
}

std::string Cookers::FoodSprite(Doneness doneness) const {
    // Doneness counts from 0, so with `firstSprite` 1 cooked "T1_TBread" is "T1_TBread2".
    return sprites + std::to_string(firstSprite + static_cast<int>(doneness));
}

Cue Cookers::FoodLeaves() const {
    return foodOut.empty() ? food.Idle() : cue::Leave(food.part, foodOut).Via(food.trigger.empty() ? "" : foodOut);
}

std::vector<Layer> DishLine::Layers() const {
    std::vector<Layer> layers;
    const auto collect = [&](const Addition& addition) {
        layers.insert(layers.end(), addition.layers.begin(), addition.layers.end());
        for (const Step& step : addition.steps)
            layers.insert(layers.end(), step.layers.begin(), step.layers.end());
    };
    // Common layers and those of single steps are all taken, so a plate can be cleared without
    // knowing how its dish was built.
    if (cookers) collect(cookers->adds);
    for (const Topping& topping : toppings)
        collect(topping.adds);
    return layers;
}

Cues Menu::TapAnimation(const Tray& tray) const {
    // An empty list counts as given and plays nothing; only a missing one brings the squash.
    return tray.tapped.value_or(Cues{family == Family::Tag ? cue::Squash() : cue::TapEffect()});
}

std::vector<std::string> Menu::Row(const std::string& stations, int item) const {
    std::vector<std::string> names;
    // The last amount sets the length whatever the level, so the item needs at least one.
    for (int index = 0; index < UpgradeManager::Item(restaurant, item).amounts.back(); ++index)
        names.push_back(stations + "_" + std::to_string(index));
    return names;
}

int UpgradedAmount(int restaurant, int item) {
    return UpgradeManager::UpgradeValue(restaurant, item, UpgradeManager::Amount, UpgradeLevel(restaurant, item));
}

float WorkSeconds(int restaurant, int item) {
    const int level = UpgradeLevel(restaurant, item);
    return static_cast<float>(UpgradeManager::UpgradeValue(restaurant, item, UpgradeManager::Seconds, level));
}

} // namespace brimvalo
