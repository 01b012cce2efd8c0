#pragma once

#include "kitchens/CookerRow.h"

#include <map>

namespace brimvalo {

// A dish line in play: its trays, cookers and plates, and what a tap on each of them does.
class Line {
public:
    Line(Kitchen& kitchen, const DishLine& spec);

    const DishLine& spec;
    PlateRow plates;
    std::optional<CookerRow> cookers;

    // Does nothing if the hit object is not of this line.
    void Dispatch(const SceneObject& hit);

private:
    Station& TrayOf(const Tray& tray) { return trays.at(&tray); }
    void AnswerTap(const Tray& tray, bool used);
    void TapCookerTray();
    void AddTopping(const Topping& topping);
    void PlatesTap(Plate& plate);

    Kitchen& kitchen;
    std::map<const Tray*, Station> trays;
};

} // namespace brimvalo
