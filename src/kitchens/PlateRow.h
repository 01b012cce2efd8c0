#pragma once

#include "kitchens/Menu.h"
#include "kitchens/Station.h"

#include <deque>

namespace brimvalo {

class Kitchen;

struct Plate : Station {
    static constexpr int Empty = 0;
    static constexpr int Busy = -1;

    using Station::Station;

    bool inPlay = false;
    int status = Empty;
    int coming = Empty;    // While it is busy, the status that it is about to have.
    bool clearing = false; // Just served or thrown away: it takes nothing from a cooker yet.
};

// The plates of a dish line, or the cups, bowls or glasses of a machine.
class PlateRow {
public:
    // `layers` are those that go idle when a plate is emptied.
    PlateRow(Kitchen& kitchen, const Plates& spec, std::vector<Layer> layers = {});

    const Plates& spec;
    std::deque<Plate> plates;

    SceneObject& Dish(const Plate& plate) const { return plate.Part(spec.dish); }

    // The plate that was hit, on its rim or on its dish, or null.
    Plate* Find(const SceneObject& hit);
    void AnswerTap(Plate& plate, const SceneObject& hit) const;

    // The first plate that can take the addition, and the step it would make; null if there is none.
    std::pair<const Plate*, const Step*> Taker(const Addition& addition, bool fromCooker) const;
    // Keeps the plate from everything else until `Add` has done with it.
    Plate& Reserve(const Plate& taker, const Step& step);
    void Add(Plate& plate, const Addition& addition, const Step& step, float usualSeconds);

    // Serves what is on the plate as `dish`, if anyone waits for it. `onFree` follows `seconds` later.
    bool Serve(Plate& plate, int dish, float seconds, std::function<void()> onFree = {});
    void ThrowAway(Plate& plate);

private:
    void Clear(Plate& plate, float seconds, std::function<void()> onFree = {});
    void Mark(const Plate& plate, const char* tag) const;

    Kitchen& kitchen;
    std::vector<Layer> layers;
};

} // namespace brimvalo
