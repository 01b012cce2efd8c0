/*
 * Describes restaurant 9 as data: a pie line, a cookie line, a marshmallow grill and a juice
 * machine. The lines give the steps that raise a plate's status, while each machine hands over a
 * cycle function that turns a duration and the instant flag into timed stages. The cues a machine
 * plays at the end of its cycle undo what the stages started, so the two must be changed together.
 * Pies are dishes 1 to 5, cookies 6 to 10, juice 11 and marshmallows 12.
 */
#include "kitchens/PlayTables.h"

#include "kitchens/Toppings.h"

namespace brimvalo {

namespace {

using namespace cue;

// The order is that of the upgrade numbers and not of the recipes: WhiteCream comes before
// GreenCream here, though green cream leads to the lower plate status.
enum Item {
    Pie = 1,
    PieOvens,
    PiePlates,
    RedCream,
    PurpleCream,
    GreenHands,
    Skulls,
    Cookies,
    CookieFryer,
    CookiePlates,
    WhiteCream,
    GreenCream,
    Octopus,
    Bat,
    Marshmallow,
    Grill,
    Juice,
    Juicer
};

// Two branches that never meet: red cream takes status 1 to 2 and the hands take 2 to 4, while
// purple cream takes 1 to 3 and the skulls 3 to 5. A garnish has no step from the plain pie, so
// its cream must come first.
DishLine Pies() {
    return {
        .cookers =
            Cookers{
                .tray = {"TPieDough", Pie},
                .stations = "POvens",
                .item = PieOvens,
                .ring = "/OProgs_{i}",
                .food = Idling("OCupcake", "T9_OCupcake"),
                .sprites = "T9_Cupcake",
                .rawAgain = RawAgain::WhenTaken,
                .tapped = {TapEffect()},
                .loaded = {Work("OLight", "T9_OLightUse")},
                .cooked = {Look("OLight", "T9_OvenL2")},
                .emptied = {Rest("OLight", "T9_OLight")},
                .taken = {Look("OLight", "T9_OvenL1")},
                .cleared = {Look("OLight", "T9_OvenL1")},
                .adds = {.layers = {Idling("Pie", "T9_PPie")}},
            },
        .plates = {.stations = "PPlates",
                   .item = PiePlates,
                   .achievements = {35},
                   .tapped = {TapSound(), SquashEach({"", "9", "8"})}},
        .toppings =
            {
                Dollop({"TRCream", RedCream}, {{1, 2}}, Idling("PieRCream", "T9_PPieCream")),
                Dollop({"TPCream", PurpleCream}, {{1, 3}}, Idling("PiePCream", "T9_PPieCream")),
                Garnish({"TGHands", GreenHands}, {{2, 4}}, Idling("PieGHand", "T9_PPieGHand")),
                Garnish({"TSkulls", Skulls}, {{3, 5}}, Idling("PieSkull", "T9_PPieSkull")),
            },
    };
}

// The same two branches as the pies, moved up by offset 5: green cream and octopus give dishes 7
// and 9, white cream and bat give 8 and 10. The cooker's food has an empty part name, which stands
// for the station's own object.
DishLine CookieLine() {
    return {
        .cookers =
            Cookers{
                .tray = {"TCookies", Cookies},
                .stations = "FCookies",
                .item = CookieFryer,
                .ring = "/FProgs_{i}",
                .locking = Lock::Overlay,
                .lock = "/FLocks_{i}",
                .food = Idling("", "T9_FCookie{n}"),
                .sprites = "T9_FCookie",
                .rawAgain = RawAgain::WhenTaken,
                .loaded = {FrySound()},
                .adds = {.layers = {Idling("PCookie", "T9_PCookie")}},
            },
        .plates = {.stations = "CPlates",
                   .item = CookiePlates,
                   .dishOffset = 5,
                   .achievements = {36},
                   .tapped = {TapSound(), SquashEach({"", "85", "75"})}},
        .toppings =
            {
                Dollop({"TGCream", GreenCream}, {{1, 2}}, Idling("PGCream", "T9_PCookieCream")),
                Dollop({"TWCream", WhiteCream}, {{1, 3}}, Idling("PWCream", "T9_PCookieCream")),
                Garnish({"TOctopus", Octopus, Cues{Squash("TapEffectAnim9")}}, {{2, 4}},
                        Idling("POctopus", "T9_PCookieOctopus")),
                Garnish({"TBat", Bat}, {{3, 5}}, Idling("PBat", "T9_PCookieBat")),
            },
    };
}

// Two sticks go onto the grill, turn over the embers and come off.
std::vector<Stage> MarshmallowGrill(float seconds, bool instant) {
    // Instant cooking shortens the waits to 0 but keeps the stages, so their cues still play in
    // order.
    const auto time = [instant](float length) { return instant ? 0 : length; };
    // The three waits add up to the whole duration: for 5 seconds they are 0.25, 4.5 and 0.25. The
    // ring takes 4 of those, so it runs out half a second before the sticks come off. The duration
    // has to be more than 1 second for the ring to have any time.
    return {
        {.cues = {Look("", "T9_MGrill2"), Arrive("Stick1", "T9_GMarshmallo1In"), Arrive("Stick2", "T9_GMarshmallo2In")},
         .wait = time(0.25f)},
        {.cues = {Work("Stick1", "T9_GMarshmallo1Sp1"), Work("Stick2", "T9_GMarshmallo1Sp1"), Emit("SmokePar"),
                  Emit("Sparks_0"), Emit("Sparks_1")},
         .ring = time(seconds - 1),
         .wait = time(seconds - 0.5f)},
        {.cues = {Leave("Stick1", "T9_GMarshmallo1Sp2"), Leave("Stick2", "T9_GMarshmallo1Sp2")}, .wait = time(0.25f)},
    };
}

// The finishing cues empty both sticks, stop the smoke and sparks that the second stage started,
// and put back the sprite that the first one changed. The dish is priced by Marshmallow alone,
// since a machine's own item is its only ingredient; Grill goes with the holders.
Machine Marshmallows() {
    return {
        .name = "MGrill",
        .dish = 12,
        .item = Marshmallow,
        .ring = "/MProg",
        .cycle = MarshmallowGrill,
        .finished = {Empty("Stick1", "T9_GMarshmallo1"), Empty("Stick2", "T9_GMarshmallo2"), StopEmitting("SmokePar"),
                     StopEmitting("Sparks_0"), StopEmitting("Sparks_1"), Look("", "T9_MGrill1")},
        .holders = {.stations = "MPlates",
                    .item = Grill,
                    .achievements = {38},
                    .tapped = {TapSound(), SquashEach({"", "95", "85"})},
                    .emptied = {Empty("Marshmallow", "T9_PMarshmallow")}},
        .filled = {Arrive("Marshmallow", "T9_PMarshmallowIn")},
    };
}

// Not even the Instant Cooker hurries the pouring.
std::vector<Stage> JuiceMachine(float seconds, bool instant) {
    // Of 4 seconds, 3 go to mixing and 0.5 to the pouring stage, 3.5 in all. With instant cooking
    // only the 0.5 remains.
    const float mixing = instant ? 0 : seconds - 1;
    // Ring and wait are equal in the first stage, so the dial has run its time when Layer_0 starts
    // to fill.
    return {
        {.cues = {Work("Top/Body", "T9_JuiceMUse"), Show("Spout"), Arrive("Spout/Glass", "T9_JGlassIn"),
                  Arrive("Spout/Glass/Layer_1", "T9_JGlassEIn"), Arrive("Spout/Glass/Layer_2", "T9_JGlassEIn")},
         .ring = mixing,
         .wait = mixing},
        {.cues = {Rest("Top/Body", "T9_JuiceM"), Arrive("Spout/Glass/Layer_0", "T9_JGlassEFill")}, .wait = 0.5f},
    };
}

// Hiding the spout at the end also takes the glass and its other layers out of view, since they
// are its children; the next cycle shows it again.
Machine Juices() {
    Machine machine{
        .name = "JMachine",
        .dish = 11,
        .item = Juice,
        .ring = "/JProg",
        .cycle = JuiceMachine,
        .finished = {Empty("Spout/Glass/Layer_0", "T9_JGlassE"), Hide("Spout")},
        .holders = {.stations = "JGlasses",
                    .item = Juicer,
                    .achievements = {37, 5},
                    .tapped = {TapSound(), SquashEach({"", "95", "9"})},
                    .emptied = {Empty("Glass", "T9_JGlass")}},
        .filled = {Arrive("Glass", "T9_JGlassIn")},
    };
    // Each layer gets its filling and its emptying cue together, so that no layer of a served
    // glass stays full.
    for (const char* layer : {"Glass/Layer_0", "Glass/Layer_1", "Glass/Layer_2"}) {
        machine.filled.push_back(Arrive(layer, "T9_JGlassEIn"));
        machine.holders.emptied.push_back(Empty(layer, "T9_JGlassE"));
    }
    return machine;
}

} // namespace

Menu PlayTable_9() {
    // A copy, because TagTimings is a shared constant and the target changes for this kitchen
    // only.
    Timings timings = TagTimings;
    timings.target = 5;
    // The row of 3 pairs TWCream with dish 8, which is offset 5 plus status 3. The machines'
    // dishes 11 and 12 need no topping tray and stand in the first row.
    return {
        .restaurant = 9,
        .family = Family::Tag,
        .timings = timings,
        .lines = {Pies(), CookieLine()},
        .machines = {Marshmallows(), Juices()},
        .ladder = {{1, {1, 6, 11, 12}},
                   {3, {2, 8}, {"TRCream", "TWCream"}},
                   {6, {3, 7}, {"TPCream", "TGCream"}},
                   {9, {4, 9}, {"TGHands", "TOctopus"}},
                   {12, {5, 10}, {"TSkulls", "TBat"}}},
    };
}

} // namespace brimvalo
