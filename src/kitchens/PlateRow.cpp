/*
 * Keeps the recipe status of each plate in a row and moves it along. `Taker` picks a plate,
 * `Reserve` makes it busy, and `Add` shows the food and sets the new status once its time is up;
 * serving or throwing away empties the plate again. The three must run in that order, because
 * `Add` lands whatever status `Reserve` noted. Timers hold references to plates, which stay valid
 * because the deque only grows, and only in the constructor.
 */
#include "kitchens/PlateRow.h"

#include "core/Tags.h"
#include "kitchens/Kitchen.h"
#include "kitchens/Recipes.h"

namespace brimvalo {

PlateRow::PlateRow(Kitchen& kitchen, const Plates& spec, std::vector<Layer> layers)
    : spec(spec), kitchen(kitchen), layers(std::move(layers)) {
    SceneObject& room = kitchen.wiring.room;
    for (const std::string& name : kitchen.menu.Row(spec.stations, spec.item)) {
        // The size is read before the plate is added, so the index equals its position, which
        // `Reserve` relies on.
        Plate& plate = plates.emplace_back(room, room.Find(name), static_cast<int>(plates.size()));
        // With 2 in play out of 3, plates 0 and 1 are active and plate 2 is switched off and
        // marked Disabled.
        plate.inPlay = plate.index < kitchen.InPlay(spec.item);
        plate.object.SetActive(plate.inPlay);
        Mark(plate, plate.inPlay ? Tags::Ideal : Tags::Disabled);
        // The parameter `layers` has been moved from by now, hence the member.
        for (const Layer& layer : this->layers)
            kitchen.ShowFood(plate.Part(layer.part), false);
        if (plate.inPlay) plate.Perform(spec.setUp);
    }
}

void PlateRow::Mark(const Plate& plate, const char* tag) const {
    kitchen.Mark(plate.object, tag);
    kitchen.Mark(Dish(plate), tag);
}

Plate* PlateRow::Find(const SceneObject& hit) {
    for (Plate& plate : plates)
        if (kitchen.Matches(hit, plate.object) || kitchen.Matches(hit, Dish(plate))) return &plate;
    return nullptr;
}

void PlateRow::AnswerTap(Plate& plate, const SceneObject& hit) const {
    if (!kitchen.Matches(hit, Dish(plate))) plate.Perform(spec.rimTapped);
    plate.Perform(spec.tapped);
}

std::pair<const Plate*, const Step*> PlateRow::Taker(const Addition& addition, bool fromCooker) const {
    for (const Plate& plate : plates) {
        // A topping may go onto a plate that is still clearing; food from a cooker may not.
        if (!plate.inPlay || (fromCooker && plate.clearing)) continue;
        // A step from 1 to 2 takes only a plate at status 1. A busy plate, at -1, fits no step
        // that starts from a recipe status, and this is what makes a reservation hold.
        const auto step = std::ranges::find(addition.steps, plate.status, &Step::from);
        if (step != addition.steps.end()) return {&plate, &*step};
    }
    return {};
}

Plate& PlateRow::Reserve(const Plate& taker, const Step& step) {
    Plate& plate = plates[taker.index];
    plate.status = Plate::Busy;
    plate.coming = step.to;
    return plate;
}

void PlateRow::Add(Plate& plate, const Addition& addition, const Step& step, float usualSeconds) {
    const auto show = [&](const std::vector<Layer>& added, const Cues& cues) {
        for (const Layer& layer : added) {
            kitchen.ShowFood(plate.Part(layer.part), true);
            plate.Perform(layer.In());
        }
        plate.Perform(cues);
    };
    show(addition.layers, addition.cues);
    show(step.layers, step.cues);

    // `addition` is held by reference until the food lands, so it must outlive the wait, as one in
    // the menu does.
    kitchen.After(addition.seconds > 0 ? addition.seconds : usualSeconds, [this, &plate, &addition] {
        plate.status = plate.coming;
        kitchen.Mark(Dish(plate), Tags::InUse);
        plate.Perform(addition.landed);
    });
}

bool PlateRow::Serve(Plate& plate, int dish, float seconds, std::function<void()> onFree) {
    if (!kitchen.serving.ServeByHand(dish, Dish(plate).WorldPosition(), spec.achievements)) return false;
    Clear(plate, seconds, std::move(onFree));
    return true;
}

void PlateRow::ThrowAway(Plate& plate) {
    // The sprite is worked out from the status, which `Clear` resets, so the throw comes first.
    kitchen.Throw(Kitchen::Waste::Dish, DishSprite(kitchen.menu.restaurant, plate.status + spec.dishOffset), plate);
    Clear(plate, kitchen.menu.timings.plateThrown);
}

void PlateRow::Clear(Plate& plate, float seconds, std::function<void()> onFree) {
    // The status is Empty at once, while `clearing` lasts until the timer ends.
    plate.status = Plate::Empty;
    plate.clearing = true;
    kitchen.Mark(plate.object, Tags::EffectInUse);
    for (const Layer& layer : layers) {
        plate.Perform(layer.Idle());
        kitchen.ShowFood(plate.Part(layer.part), false);
    }
    plate.Perform(spec.emptied);

    // `onFree` comes last, so it finds the plate no longer clearing and marked Ideal.
    kitchen.After(seconds, [this, &plate, onFree] {
        plate.clearing = false;
        Mark(plate, Tags::Ideal);
        if (onFree) onFree();
    });
}

} // namespace brimvalo
