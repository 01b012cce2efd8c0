/*
 * Sets up the first run: the job, the kitchen's special rules and patient customers. `StartTable`
 * then stops time and starts the script, which sets time going again after the greeting.
 */
#include "tutorial/Tutorial.h"

#include "core/GlobalManager.h"
#include "core/Keys.h"
#include "engine/StoredSettings.h"
#include "kitchens/PlayTables.h"

namespace brimvalo {
namespace {

CustomerFlow::Rules PatientCustomers() {
    // The lessons count on the first customer wanting toast, and the second coffee.
    return {.orders = {.custMaxOrder = {3, 3, 0}, .scriptedOrders = 2},
            .CustWaitTime = 80,
            .leaveUnserved = false,
            .audible = false};
}

} // namespace

void Tutorial::ChooseFirstJob() {
    GlobalManager::TABLENO = GlobalManager::LEVELNO = GlobalManager::SUBLVLNO = 1;
}

Menu Tutorial::KitchenMenu() {
    Menu menu = PlayTable_1();
    menu.lines.front().cookers->tapped.clear();
    return menu;
}

KitchenOptions Tutorial::Options() {
    // Amounts are read at upgrade level 0, so the lesson has 2 toasters and 2 plates whatever has
    // been bought.
    return {
        .inPlay = [](int item) { return UpgradeManager::UpgradeValue(1, item, UpgradeManager::Amount, 0); },
        .cookSeconds = 3,
        // The first toast waits for the player; the second is there to burn.
        .burnSeconds =
            [first = true]() mutable { return std::exchange(first, false) ? std::nullopt : std::optional(1.5f); },
        .price = [](int) { return 5; },
        .keepsScore = false,
        .takesTaps = false,
    };
}

// `guide` is copied, but its references aren't, so the scene objects must outlive the tutorial.
Tutorial::Tutorial(SceneObject& object, Wiring room, const Guide& guide, const Marks& marks)
    : CustomerFlow(object, std::move(room), PatientCustomers()), guide(guide), marks(marks) {}

void Tutorial::StartTable(float, std::function<void()> whenPlaying) {
    // Stored before the first lesson, so it stays set if the player quits halfway.
    Settings().SetInt(keys::Tutorial, 1);
    // Must be in place before the script starts, because `Greet` calls it.
    onPlay = std::move(whenPlaying);
    Time().timeScale = 0;
    object.Start(TutorialProcess());
}

} // namespace brimvalo
