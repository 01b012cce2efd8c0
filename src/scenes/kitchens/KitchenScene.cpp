/*
 * Puts one restaurant's scene together: the room first, then the level that yields the customer
 * flow, then a table object whose kitchen class follows the menu's family, and last the two boost
 * buttons.
 */
#include "scenes/kitchens/KitchenRoom.h"

#include "engine/Controls.h"
#include "kitchens/status/StatusKitchen.h"
#include "kitchens/tag/TagKitchen.h"
#include "level/TopPanelManager.h"
#include "scenes/level/Level.h"

namespace brimvalo {

void BuildKitchen(Scene& scene, Menu menu, const KitchenLayout& layout) {
    // The room reads the menu here, before one of the branches below moves it into the table.
    const KitchenWiring wiring = AddKitchenRoom(scene, menu, layout);
    CustomerFlow& customers = AddLevel(scene);

    SceneObject& table = scene.world.Add({.name = fmt::format("PlayTable_{}", menu.restaurant)});
    Serving& serving = menu.family == Family::Tag
                           ? table.Attach<TagKitchen>(std::move(menu), wiring, customers).serving
                           : table.Attach<StatusKitchen>(std::move(menu), wiring, customers).serving;
    const TopPanelManager& panel = *TopPanelManager::instance;
    panel.Extra(1).Get<Button>()->onClick = [&serving] { serving.InstaBoostCall(); };
    panel.Extra(2).Get<Button>()->onClick = [&serving] { serving.MagicBoostCall(); };
}

} // namespace brimvalo
