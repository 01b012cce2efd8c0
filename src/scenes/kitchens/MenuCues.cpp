/*
 * Walks the menu's decor, dish lines and machines and files their cues under the scene object that
 * plays them. Stations come in rows of names, and a station's place in its row is the index that
 * goes into the cue's name and trigger. Cues for the same object pile up in one list, in the order
 * of the walk.
 */
#include "scenes/kitchens/MenuCues.h"

#include "kitchens/Station.h"

namespace brimvalo {

namespace {

using Row = std::vector<std::string>;

struct CueCollector {
    SceneObject& room;
    const Menu& menu;
    std::map<SceneObject*, Cues> byPart;

    void Add(const Station& station, const Cues& cues) {
        // Works on a copy of each cue, because one list serves a whole row and each station needs
        // its own index in it.
        for (Cue cue : cues) {
            cue.name = cue.NameOf(station.index);
            cue.trigger = ForStation(cue.trigger, station.index);
            byPart[&station.Part(cue.part)].push_back(cue);
        }
    }

    void AddToEach(const Row& row, std::initializer_list<Cues> lists) {
        for (int index = 0; index < std::ssize(row); ++index)
            for (const Cues& cues : lists)
                Add(Station(room, room.Find(row[index]), index), cues);
    }

    void AddPlates(const Row& row, const Plates& plates) {
        AddToEach(row, {plates.setUp, plates.tapped, plates.emptied});
    }

    // The tray's own cues stay on the tray, at index 0, while what the addition changes shows on
    // the plates: with four plates, each of those lists is added four times, for indices 0 to 3.
    void AddIngredient(const Tray& tray, const Addition& adds, const Row& plates) {
        AddToEach({tray.name}, {menu.TapAnimation(tray)});
        if (tray.flourish) AddToEach({tray.name}, {tray.flourish->start, tray.flourish->end});
        AddToEach(plates, {adds.cues, adds.landed});
        for (const Step& step : adds.steps)
            AddToEach(plates, {step.cues});
    }

    void AddCookers(const Cookers& cookers) {
        const Cues food{cookers.food.Idle(), cookers.food.In(), cookers.FoodLeaves()};
        AddToEach(menu.Row(cookers.stations, cookers.item),
                  {food, cookers.setUp, cookers.tapped, cookers.loaded, cookers.cooked, cookers.blocked,
                   cookers.emptied, cookers.taken, cookers.cleared});
    }

    void AddLine(const DishLine& line) {
        const Row plates = menu.Row(line.plates.stations, line.plates.item);
        AddPlates(plates, line.plates);
        for (const Layer& layer : line.Layers())
            AddToEach(plates, {{layer.Idle(), layer.In()}});
        for (const Topping& topping : line.toppings)
            AddIngredient(topping.tray, topping.adds, plates);
        // Whatever applies to a line without cookers has to come before this return.
        if (!line.cookers) return;
        AddIngredient(line.cookers->tray, line.cookers->adds, plates);
        AddCookers(*line.cookers);
    }

    void AddMachine(const Machine& machine) {
        const Row holders = menu.Row(machine.holders.stations, machine.holders.item);
        AddPlates(holders, machine.holders);
        AddToEach(holders, {machine.filled});
        // A machine that has no tapped cues gives an empty list, which adds nothing.
        AddToEach({machine.name}, {machine.finished, machine.tapped.value_or(Cues{})});
        // The slow cycle has every state that the instant one has.
        for (const Stage& stage : machine.cycle(WorkSeconds(menu.restaurant, machine.holders.item), false))
            AddToEach({machine.name}, {stage.cues});
    }
};

} // namespace

std::map<SceneObject*, Cues> CuesByPart(SceneObject& room, const Menu& menu) {
    CueCollector collector{room, menu};
    // The room stands in as its own station at index 0, so decor parts are looked up from the room
    // itself.
    collector.Add(Station(room, room), menu.decor);
    for (const DishLine& line : menu.lines)
        collector.AddLine(line);
    for (const Machine& machine : menu.machines)
        collector.AddMachine(machine);
    // A member of a local is not moved by a plain return, so without the move the whole map would
    // be copied.
    return std::move(collector.byPart);
}

} // namespace brimvalo
