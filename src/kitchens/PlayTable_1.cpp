/*
 * Describes one restaurant as data: a toast line with four toppings, and a coffee machine. Small
 * builders return the parts, and `PlayTable_1` joins them with the timings and the ladder. Recipe
 * statuses serve directly as dish codes, since no dish offset is set: plain toast is 1, the topped
 * ones are 2 to 5, and coffee has the separate code 6. Changing a step therefore means changing
 * the ladder with it.
 */
#include "kitchens/PlayTables.h"

namespace brimvalo {

namespace {

using namespace cue;

// The values are upgrade item numbers, so the order matters: they run from Bread at 1 to
// CoffeeMachine at 9.
enum Item { Bread = 1, Toasters, ToastPlates, Eggs, RedJam, GreenJam, WhiteCream, Coffee, CoffeeMachine };

// Every topping is a part below the plate's toast, arrives through "ToastIn" and goes idle through
// "Ideal". Its one step fixes the status that the toast must have, and the cream sound plays when
// it lands.
Topping Spread(Tray tray, Step step, const std::string& layer) {
    return {tray,
            {.steps = {step},
             .layers = {{"PToasts_{i}/" + layer, "T1_Toast", "Ideal", "ToastIn"}},
             .landed = {CreamSound()}}};
}

Cookers ToasterRow() {
    // Shared by the tray and the toaster, so that `endAfterUse` stays in step with the delayed
    // cues that settle the bread and start the smoke.
    constexpr float Lowered = 0.65f;
    // The bread is hidden by its scale: 0 at set-up and when cleared, 1 when loaded. `adds` names
    // no steps, so the default from 0 to 1 applies, and toast goes only onto an empty plate.
    return {
        .tray = {.name = "Bread",
                 .item = Bread,
                 .needsRoom = true,
                 .flourish =
                     Flourish{.start = {Bump("BreadKnife_0", "T1_BreadP2Cut"), Bump("BreadKnife_1", "T1_BreadP1Cut"),
                                        Bump("BreadKnife_2", "T1_BKnifeCut")},
                              .seconds = 0.75f,
                              .endAfterUse = Lowered}},
        .stations = "Toasters",
        .item = Toasters,
        .food = {.part = "T1_TBread1", .in = "ToastIn", .trigger = "ToastIn"},
        .foodOut = "ToastOut",
        .sprites = "T1_TBread",
        .setUp = {Scale("T1_TBread1", 0), Rest("", "Toaster{n}").Via("Toaster{n}")},
        .tapped = {Squash("T1_TstrTap_1")},
        .loaded = {Scale("T1_TBread1", 1), Show("Lit"), Bump("T1_ToasterH", "ToastIn").Via("ToastIn"),
                   Rest("T1_TBread1", "Ideal").Via("Ideal").After(Lowered),
                   Rest("T1_ToasterH", "Ideal").Via("Ideal").After(Lowered), Emit("SmokePar").After(Lowered)},
        .cooked = {Emit("SmokePar")},
        .emptied = {Hide("Lit"), Bump("T1_ToasterH", "ToastOut").Via("ToastOut"), StopEmitting("SmokePar")},
        .cleared = {Scale("T1_TBread1", 0)},
        .burntFlies = false,
        .adds = {.cues = {Show("PToasts_{i}"), Arrive("PToasts_{i}", "T1_PToast{n}")}},
    };
}

DishLine Toast() {
    // With no `endAfterUse` the tray stays in its flourish for the full 0.75 seconds, and the eggs
    // jump even if no plate can take one.
    const Flourish eggsJump{
        .start = {Bump("T1_Egg1", "Jump").Via("Jump"), Bump("T1_Egg2", "Jump").Via("Jump")},
        .seconds = 0.75f,
        .end = {Rest("T1_Egg1", "Ideal").Via("Ideal"), Rest("T1_Egg2", "Ideal").Via("Ideal")},
    };
    // The steps form two chains: red jam takes toast from 1 to 2 and cream from there to 4, green
    // jam takes it from 1 to 3 and egg from there to 5. Cream on plain toast finds no taker.
    return {
        .cookers = ToasterRow(),
        .plates = {.stations = "Plates",
                   .item = ToastPlates,
                   .dish = "PToasts_{i}",
                   .achievements = {17},
                   .setUp = {Show("PToasts_{i}"), Empty("PToasts_{i}", "Toast{n}Ideal").Via("Toast{n}Ideal")},
                   .tapped = {TapSound(), Squash()},
                   .rimTapped = {TapSound()},
                   .emptied = {Hide("PToasts_{i}")}},
        .toppings =
            {
                Spread({"RJam", RedJam}, {1, 2}, "RedJam"),
                Spread({"GJam", GreenJam}, {1, 3}, "GreenJam"),
                Spread({"WCream", WhiteCream, Cues{Squash("TapEffectAnim95")}}, {2, 4}, "WhiteCream"),
                Spread({.name = "Eggs", .item = Eggs, .flourish = eggsJump}, {3, 5}, "Egg"),
            },
    };
}

std::vector<Stage> CMachineCupFill(float seconds, bool instant) {
    // The ring outlasts the pour by half a second: for 4 seconds the full cup shows at 4 and the
    // ring ends at 4.5. Under the Instant Cooker the ring time is 0.
    return {{.cues = {Show("T1_CCup0"), Rise("T1_CCup0/Coffee", seconds), Hide("T1_CCup0/Full"),
                      Show("T1_CCup0/Full").After(seconds)},
             .ring = instant ? 0 : seconds + 0.5f,
             .untilRingEnds = true}};
}

Machine CoffeeMaker() {
    // `Coffee` sets the price, while `CoffeeMachine` gives the number of cups and the time of a
    // cycle. A served cup's holder is busy for 0.42 seconds instead of the kitchen's usual 0.2.
    return {
        .name = "CMachine",
        .dish = 6,
        .item = Coffee,
        .cycle = CMachineCupFill,
        .finished = {Hide("T1_CCup0"), Hide("T1_CCup0/Full")},
        .holders = {.stations = "CPlates",
                    .item = CoffeeMachine,
                    .dish = "CCups_{i}",
                    .achievements = {5, 18},
                    .setUp = {Show("CCups_{i}"), Empty("CCups_{i}", "Cup{n}Ideal").Via("Cup{n}Ideal")},
                    .tapped = {TapSound(), Squash()},
                    .rimTapped = {TapSound()},
                    .emptied = {Hide("CCups_{i}")}},
        .filled = {Show("CCups_{i}"), Arrive("CCups_{i}", "T1_CCup{n}")},
        .servedSeconds = 0.42f,
    };
}

} // namespace

Menu PlayTable_1() {
    // The ladder keeps to the recipe order: green jam at level 3 comes before egg at 9, and red
    // jam at 6 before cream at 12, so no dish is offered before its base. The "Bread" tray is on
    // no rung, so the ladder never switches it off.
    return {
        .restaurant = 1,
        .family = Family::Tag,
        .timings = {.travel = 0.25f,
                    .handOver = 0.3f,
                    .topping = 0.2f,
                    .served = 0.2f,
                    .plateThrown = 0.34f,
                    .cookerThrown = 0.45f,
                    .trashFlight = 0.35f},
        .lines = {Toast()},
        .machines = {CoffeeMaker()},
        .ladder = {{1, {1, 6}}, {3, {3}, {"GJam"}}, {6, {2}, {"RJam"}}, {9, {5}, {"Eggs"}}, {12, {4}, {"WCream"}}},
    };
}

} // namespace brimvalo
