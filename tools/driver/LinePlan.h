#pragma once

#include "kitchens/Line.h"

namespace brimvalo {

// Which plate of a dish line is to become which ordered dish, and what to tap for it. Made afresh for every tap.
// Each answer is the station to tap, or null if there is nothing to do just now.
class LinePlan {
public:
    // `wanted` holds every open dish code of the kitchen, the most urgent first.
    LinePlan(const Line& line, SceneObject& room, const std::vector<int>& wanted);

    // Brings that entry of `wanted` a step nearer to its customer.
    const SceneObject* Advance(std::size_t order) const;
    // Gets cooked food off the heat.
    const SceneObject* Rescue() const;
    // Lays the plain dish on spare plates, and fills the cookers beyond that if nothing can burn.
    const SceneObject* CookAhead(bool canBurn) const;
    // Burnt food, or a dish that is in the way of an ordered one.
    const SceneObject* Waste() const;

private:
    const SceneObject* TowardsPlain(const Plate& plate) const;
    const SceneObject* TowardsGoal(const Plate& plate) const;
    const SceneObject* Load(int needed) const;
    const Cooker* CookerThatIs(CookerStatus status) const;
    bool NeedsCooking(const Plate& plate) const;
    bool WouldIntercept(const Plate& plate) const;

    const Line& line;
    SceneObject& room;
    std::map<std::size_t, const Plate*> plateFor; // By order.
    std::map<const Plate*, int> goals;
    bool shortOfPlates = false;
};

} // namespace brimvalo
