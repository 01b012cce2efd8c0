#include "scenes/kitchens/StationFittings.h"

#include "kitchens/CookerRow.h"
#include "scenes/kitchens/Parts.h"
#include "scenes/level/ProgressRing.h"
#include "scenes/widgets/Look.h"

namespace brimvalo {

namespace {

constexpr int SootLayer = 15;

// What the object and its parts draw, in its own space.
Rect DrawnBounds(const SceneObject& object) {
    Rect bounds = object.SpriteBounds();
    for (const auto& child : object.Children())
        if (const Rect inner = DrawnBounds(*child); !inner.IsEmpty())
            bounds = bounds.Union(Transform::Of(child->position, child->scale, child->rotation)(inner));
    return bounds;
}

// The smallest tap area about a point of the object, however the object is scaled.
Rect FingerOn(const SceneObject& object, Vec2 centre) {
    const Transform toRoot = object.ToRoot();
    return Box(Fingertip / toRoot.right.Length(), Fingertip / toRoot.up.Length(), centre);
}

void MakeTappable(SceneObject& station) {
    if (!station.tapArea.IsEmpty()) return;
    const Rect drawn = DrawnBounds(station);
    station.tapArea = drawn.Union(FingerOn(station, drawn.Centre()));
}

// A path that begins with '/' asks for a ring beside the station, and not on it.
void AddRing(SceneObject& room, SceneObject& station, const std::string& path, const RingPlaces& places) {
    const auto given = places.find(&station);
    const Vec2 place = given != places.end() ? given->second : DrawnBounds(station).max - Vec2{12, 10};
    SceneObject& ring =
        path.starts_with('/') ? AddProgressRing(room, {}, path.substr(1)) : AddProgressRing(station, {}, path);
    ring.SetWorldPosition(station.ToRoot()(place));
    // Every ring is the same size and way round, whatever it hangs on.
    const Transform above = ring.parent->ToRoot();
    ring.scale = {1 / above.right.x, 1 / above.up.y};
}

void AddSoot(SceneObject& cooker, const SceneObject& food) {
    ParticleStyle soot = *Smoke({}).particles;
    soot.rate = 7;
    soot.tint = Rgb(0x4a4058).Faded(0.85f);
    SceneObject& emitter = cooker.Add({.name = CookerRow::Soot, .layer = SootLayer}).Emit(soot);
    emitter.SetWorldPosition(food.ToRoot()(food.SpriteBounds().Centre()) + Vec2{0, 28});
}

void FitPlates(SceneObject& room, const Menu& menu, const Plates& plates) {
    for (int index = 0; const std::string& name : menu.Row(plates.stations, plates.item)) {
        SceneObject& plate = room.Find(name);
        MakeTappable(plate);
        if (plates.dish.empty()) continue;
        SceneObject& dish = plate.Find(ForStation(plates.dish, index++));
        // The dish stands up from the middle of its plate, which keeps the taps in front of it and beside it.
        const Rect area = plate.ToRoot()(plate.tapArea);
        const Vec2 foot = area.Centre() + Vec2{-Fingertip / 2, 2}, top{foot.x + Fingertip, area.max.y};
        dish.tapArea = {dish.ToRoot().Undo(foot), dish.ToRoot().Undo(top)};
    }
}

void FitCookers(SceneObject& room, const Menu& menu, const Cookers& cookers, const RingPlaces& ringPlaces) {
    MakeTappable(room.Find(cookers.tray.name));
    for (int index = 0; const std::string& name : menu.Row(cookers.stations, cookers.item)) {
        SceneObject& cooker = room.Find(name);
        SceneObject& food = cookers.food.part.empty() ? cooker : cooker.Find(cookers.food.part);
        food.SetSprite(cookers.FoodSprite(Cookers::Doneness::Raw));
        MakeTappable(cooker);
        AddRing(room, cooker, ForStation(cookers.ring, index++), ringPlaces);
        AddSoot(cooker, food);
    }
}

} // namespace

void FitStations(SceneObject& room, const Menu& menu, const RingPlaces& ringPlaces) {
    for (const DishLine& line : menu.lines) {
        FitPlates(room, menu, line.plates);
        if (line.cookers) FitCookers(room, menu, *line.cookers, ringPlaces);
        for (const Topping& topping : line.toppings)
            MakeTappable(room.Find(topping.tray.name));
    }
    for (const Machine& machine : menu.machines) {
        SceneObject& object = room.Find(machine.name);
        FitPlates(room, menu, machine.holders);
        if (machine.tapped) MakeTappable(object);
        AddRing(room, object, machine.ring, ringPlaces);
    }
}

} // namespace brimvalo
