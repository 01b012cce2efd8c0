/*
 * Matches the open orders with the plates of one dish line, then answers which station to tap
 * next. The constructor makes the match, in `plateFor` and `goals`, and the public methods read it
 * without changing it. Statuses below `firstDish` lead up to the plain dish, and higher ones are
 * dishes with toppings. A plan describes the moment it was made, so it is out of date once a tap
 * changes a plate or a cooker.
 */
#include "driver/LinePlan.h"

#include "kitchens/Recipes.h"

#include <climits>

namespace brimvalo {
namespace {

// The status that it has, or is about to have.
int Settled(const Plate& plate) {
    return plate.status == Plate::Busy ? plate.coming : plate.status;
}

} // namespace

LinePlan::LinePlan(const Line& line, SceneObject& room, const std::vector<int>& wanted) : line(line), room(room) {
    // Finished dishes are spoken for first, so that none is topped into something else.
    for (const bool finishedOnly : {true, false}) {
        for (std::size_t order = 0; order < wanted.size(); ++order) {
            // The codes cover the whole kitchen. One that isn't for this line falls below
            // `firstDish` or has no recipe, and is passed over.
            const int goal = wanted[order] - line.spec.plates.dishOffset;
            if (plateFor.contains(order) || goal < line.spec.plates.firstDish || !FindRecipe(line.spec, 0, goal))
                continue;

            const Plate* nearest = nullptr;
            // With the limit at 1 just a recipe of no steps gets by, so the first pass takes
            // finished dishes. In the second the shortest recipe wins, and of equals the first in
            // the row.
            std::size_t fewestSteps = finishedOnly ? 1 : SIZE_MAX;
            for (const Plate& plate : line.plates.plates) {
                if (!plate.inPlay || goals.contains(&plate)) continue;
                const auto recipe = FindRecipe(line.spec, Settled(plate), goal);
                if (!recipe || recipe->size() >= fewestSteps) continue;
                nearest = &plate;
                fewestSteps = recipe->size();
            }
            if (nearest) {
                plateFor[order] = nearest;
                goals[nearest] = goal;
            } else if (!finishedOnly) {
                shortOfPlates = true;
            }
        }
    }
}

const SceneObject* LinePlan::Advance(std::size_t order) const {
    const auto found = plateFor.find(order);
    if (found == plateFor.end()) return nullptr;
    const Plate& plate = *found->second;
    if (plate.status == goals.at(&plate)) return &plate.object;

    if (NeedsCooking(plate)) {
        // Counts the plates that need food for this order and for more urgent ones. If orders 0
        // and 2 need it and one piece is on the heat, order 2 finds 1 against 2 and has another
        // loaded.
        const auto sooner = [&](const auto& entry) { return entry.first <= order && NeedsCooking(*entry.second); };
        if (const SceneObject* tray = Load(static_cast<int>(std::ranges::count_if(plateFor, sooner)))) return tray;
    }
    if (plate.status == Plate::Busy) return nullptr;
    if (plate.status >= line.spec.plates.firstDish) return TowardsGoal(plate);
    return WouldIntercept(plate) ? nullptr : TowardsPlain(plate);
}

// Finds a plate for cooked food, whether or not an order has claimed it. The station may be a
// tray, if the plate needs an uncooked step first.
const SceneObject* LinePlan::Rescue() const {
    if (!CookerThatIs(CookerStatus::Cooked)) return nullptr;
    for (const Plate& plate : line.plates.plates)
        if (NeedsCooking(plate))
            if (const SceneObject* station = TowardsPlain(plate)) return station;
    return nullptr;
}

const SceneObject* LinePlan::CookAhead(bool canBurn) const {
    int bare = 0;
    for (const Plate& plate : line.plates.plates) {
        bare += NeedsCooking(plate);
        if (!plate.inPlay || WouldIntercept(plate)) continue;
        if (const SceneObject* station = TowardsPlain(plate)) return station;
    }
    // With two bare plates, food that can burn is loaded up to two pieces. Otherwise the room on
    // the cookers is the limit.
    return Load(canBurn ? bare : INT_MAX);
}

const SceneObject* LinePlan::Waste() const {
    if (const Cooker* burnt = CookerThatIs(CookerStatus::Burned)) return &burnt->object;
    if (!shortOfPlates) return nullptr;
    for (const Plate& plate : line.plates.plates)
        if (plate.status > line.spec.plates.firstDish && !goals.contains(&plate)) return &plate.object;
    return nullptr;
}

const SceneObject* LinePlan::TowardsPlain(const Plate& plate) const {
    if (plate.status == Plate::Busy || plate.status >= line.spec.plates.firstDish) return nullptr;
    // The result is used untested, so the line must have a recipe to the plain dish from each
    // status that a plate can have below it.
    const RecipeStep step = FindRecipe(line.spec, plate.status, line.spec.plates.firstDish)->front();
    if (!step.cooked) return &room.Find(step.tray->name);
    const Cooker* cooked = CookerThatIs(CookerStatus::Cooked);
    return cooked && !plate.clearing ? &cooked->object : nullptr;
}

// A topping goes to the first plate that can take it, so it is tapped only if that plate is the better for it.
const SceneObject* LinePlan::TowardsGoal(const Plate& plate) const {
    const SceneObject* atACost = nullptr;
    for (const Topping& topping : line.spec.toppings) {
        const auto own = std::ranges::find(topping.adds.steps, plate.status, &Step::from);
        if (own == topping.adds.steps.end() || !FindRecipe(line.spec, own->to, goals.at(&plate))) continue;

        const auto [taker, step] = line.plates.Taker(topping.adds, false);
        const SceneObject* tray = &room.Find(topping.tray.name);
        // The taker is at the same stage as this plate, so either may get the topping: the next
        // plan pairs orders and plates afresh.
        if (taker->status == plate.status) return tray;
        // An unclaimed plate would catch this topping, so the tray is kept as a last resort. A
        // topping that would spoil another order's dish isn't offered.
        if (!goals.contains(taker))
            atACost = tray;
        else if (FindRecipe(line.spec, step->to, goals.at(taker)))
            return tray;
    }
    return atACost;
}

// The tray, if fewer than `needed` are on the heat and there is room for one more.
const SceneObject* LinePlan::Load(int needed) const {
    if (!line.cookers || !line.cookers->HasRoom()) return nullptr;
    const auto onTheHeat = std::ranges::count_if(line.cookers->cookers, [](const Cooker& cooker) {
        return cooker.status == CookerStatus::Cooking || cooker.status == CookerStatus::Cooked;
    });
    return onTheHeat < needed ? &room.Find(line.cookers->spec.tray.name) : nullptr;
}

const Cooker* LinePlan::CookerThatIs(CookerStatus status) const {
    if (line.cookers)
        for (const Cooker& cooker : line.cookers->cookers)
            if (cooker.status == status && !cooker.clearing) return &cooker;
    return nullptr;
}

bool LinePlan::NeedsCooking(const Plate& plate) const {
    // A busy plate is judged by what is coming, so one about to hold the plain dish needs no more
    // food.
    return line.cookers && plate.inPlay && Settled(plate) < line.spec.plates.firstDish;
}

// Whether a plain dish on this plate would catch the toppings meant for a half-made one further along the row.
bool LinePlan::WouldIntercept(const Plate& plate) const {
    // With a half-made ordered dish on plate 2, plates 0 and 1 are held back but plate 3 isn't.
    return std::ranges::any_of(goals, [&](const auto& entry) {
        const auto& [other, goal] = entry;
        return other->index > plate.index && Settled(*other) > line.spec.plates.firstDish && Settled(*other) != goal;
    });
}

} // namespace brimvalo
