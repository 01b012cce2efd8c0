/*
 * Turns a tap into work for one dish line. The cooker tray, the cookers, the topping trays and the
 * plates are tried in that order, and the first match ends the search. A tray answers with sound
 * and animation and then loads a pan or adds a topping; a plate is served or, on a completed
 * double tap, thrown away. The cookers are given the same plate row that the toppings use.
 */
#include "kitchens/Line.h"

#include "core/Tags.h"
#include "kitchens/Kitchen.h"

namespace brimvalo {

Line::Line(Kitchen& kitchen, const DishLine& spec)
    : spec(spec), plates(kitchen, spec.plates, spec.Layers()), kitchen(kitchen) {
    SceneObject& room = kitchen.wiring.room;
    // Trays are keyed by the address of their spec, so the menu must not move while the line
    // lives.
    const auto place = [&](const Tray& tray) { trays.try_emplace(&tray, room, room.Find(tray.name)); };
    if (spec.cookers) {
        cookers.emplace(kitchen, *spec.cookers, plates);
        place(spec.cookers->tray);
    }
    for (const Topping& topping : spec.toppings)
        place(topping.tray);
}

void Line::Dispatch(const SceneObject& hit) {
    if (cookers) {
        if (kitchen.Matches(hit, TrayOf(cookers->spec.tray).object)) return TapCookerTray();
        for (Cooker& cooker : cookers->cookers)
            if (kitchen.Matches(hit, cooker.object)) return kitchen.TapCooker(*cookers, cooker);
    }
    for (const Topping& topping : spec.toppings)
        if (kitchen.Matches(hit, TrayOf(topping.tray).object)) return AddTopping(topping);
    if (Plate* plate = plates.Find(hit)) {
        plates.AnswerTap(*plate, hit);
        PlatesTap(*plate);
    }
}

// A tray's tag tells whether its flourish is playing.
void Line::AnswerTap(const Tray& tray, bool used) {
    Station& station = TrayOf(tray);
    const bool flourishing = station.object.tag == Tags::EffectInUse;
    // Silent only when the tap is of no use and nothing plays; during a flourish the tray still
    // gives its sound and squash.
    if (tray.needsRoom && !used && !flourishing) return;
    station.Perform(cue::TapSound());
    station.Perform(kitchen.menu.TapAnimation(tray));
    if (!tray.flourish) return;

    const Flourish& flourish = *tray.flourish;
    if (!flourishing && (used || !flourish.onlyOnUse)) {
        station.object.tag = Tags::EffectInUse;
        station.Perform(flourish.start);
        kitchen.After(flourish.seconds, [&station, &flourish] {
            station.Perform(flourish.end);
            station.object.tag = Tags::Untagged;
        });
    }
    // This can free the tray before its flourish is over: one that plays for 0.75 seconds with
    // 0.65 here takes a new flourish 0.65 seconds after a tap that was used.
    if (used && flourish.endAfterUse > 0)
        kitchen.After(flourish.endAfterUse, [&station] { station.object.tag = Tags::Untagged; });
}

void Line::TapCookerTray() {
    // Room is asked for before `FillPan`, so the answer fits the cookers as the tap found them.
    AnswerTap(cookers->spec.tray, cookers->HasRoom());
    cookers->FillPan();
}

void Line::AddTopping(const Topping& topping) {
    const auto [taker, step] = plates.Taker(topping.adds, false);
    AnswerTap(topping.tray, taker != nullptr);
    if (!taker) return;
    Plate& plate = plates.Reserve(*taker, *step);
    // A dish already begun is marked until `Add` lands the topping and marks it InUse; a step from
    // an empty plate skips this.
    if (step->from != Plate::Empty) kitchen.Mark(plates.Dish(plate), Tags::EffectInUse);
    plates.Add(plate, topping.adds, *step, kitchen.menu.timings.topping);
}

void Line::PlatesTap(Plate& plate) {
    // A busy plate, at -1, ends here too, and its taps aren't counted.
    if (plate.status < spec.plates.firstDish) {
        if (plate.status > Plate::Empty && spec.plates.bareBaseCountsTaps) kitchen.CountTap(plate);
        return;
    }
    // A serve that succeeds returns before the tap is counted, so only refused serves build up to
    // a double tap.
    if (plates.Serve(plate, plate.status + spec.plates.dishOffset, kitchen.menu.timings.served)) return;
    if (kitchen.CountTap(plate)) plates.ThrowAway(plate);
}

} // namespace brimvalo
