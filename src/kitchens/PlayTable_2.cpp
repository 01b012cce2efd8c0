/*
 * Describes restaurant 2: one pancake line with four toppings, and a juicer that fills cups by
 * itself. PlayTable_2 joins the two into a Menu. The pancake line is fixed data, while the juicer
 * carries a function, JuiceFill, that turns a working time into a list of timed stages.
 */
#include "kitchens/PlayTables.h"

#include "kitchens/Toppings.h"

namespace brimvalo {

namespace {

using namespace cue;

enum Item { PanCake = 1, PurpleCream, Honey, GreenTopping, WhiteTopping, Juice, FryPan, PanCakePlates, Juicer };

// Green topping goes only on purple cream (2 to 4) and white topping only on honey (3 to 5), so no
// plate holds both creams. Flame and smoke start on loading and end in emptied rather than cooked,
// so they go on while a finished pancake waits in the pan.
DishLine Pancakes() {
    return {
        .cookers =
            Cookers{
                .tray = {"BatterBowl", PanCake},
                .stations = "FryPan",
                .item = FryPan,
                .food = {"PanCake", "PanCakeInPan", "PanCakeIdle"},
                .foodOut = "PanCakeOut",
                .sprites = "T2_PanCakeInPan_",
                .tapped = {TapEffect()},
                .loaded = {Show("Flame"), Emit("SmokePar")},
                .cooked = {Look("ProgP", "PA_Prog1")}, // This dial keeps its pale face.
                .blocked = {Bump("PanCake", "PanCakeTap")},
                .emptied = {Hide("Flame"), StopEmitting("SmokePar")},
                .adds = {.layers = {{"T2_PanCakeInPlate_1", "PC_Plate_In", "PC_Plate_Idle"}}},
            },
        .plates = {.stations = "Plates",
                   .item = PanCakePlates,
                   .achievements = {19},
                   .tapped = {TapSound(), SquashEach({"", "", "85", "85"})}},
        .toppings =
            {
                Cream({"PurpleCream", PurpleCream}, {{1, 2}}, {"T2_PanCakeInPlate_2", "PCreamIn", "PCreamIdle"}),
                Cream({"HoneyCream", Honey}, {{1, 3}}, {"T2_PanCakeInPlate_3", "HCreamIn", "HCreamIdle"}),
                Cream({"Topping_1", GreenTopping}, {{2, 4}}, {"T2_PanCakeInPlate_4", "Top1_In", "Top1_Idle"}),
                Cream({"Topping_2", WhiteTopping}, {{3, 5}}, {"T2_PanCakeInPlate_5", "Top2_In", "Top2_Idle"}),
            },
    };
}

// The juice whirls five times a second.
std::vector<Stage> JuiceFill(float seconds, bool instant) {
    const float time = instant ? 0 : seconds;
    // The ring gets the full time and this stage has no wait of its own, so the whirls below run
    // alongside the ring.
    std::vector<Stage> stages{{.cues = {Sound("Sounds/PA_SodaPutSFX"), Flag("", "isFilling", true)}, .ring = time}};
    // Each pass adds two stages of 0.1 seconds, so 4 seconds make 20 passes, 40 stages and again 4
    // seconds. With an instant machine the time is 0 and the loop is skipped.
    for (int whirl = 0; whirl < static_cast<int>(time) * 5; ++whirl) {
        stages.push_back({.cues = {Look("Juice", "T2_JMchn_BowlM1")}, .wait = 0.1f});
        stages.push_back({.cues = {Look("Juice", "T2_JMchn_BowlM2")}, .wait = 0.1f});
    }
    // Lowers the flag raised in the first stage, so it has to stay last, after every whirl.
    stages.push_back({.cues = {Beep(), Flag("", "isFilling", false)}});
    return stages;
}

// Dish 6 follows the five pancake dishes. JuiceFill is handed over uncalled, to be run with the
// time and the instant flag.
Machine JuiceMaker() {
    return {
        .name = "Juicer",
        .dish = 6,
        .item = Juice,
        .cycle = JuiceFill,
        .restartsAtOnce = true,
        .holders = {.stations = "JuiceCups",
                    .item = Juicer,
                    .achievements = {20, 5},
                    .tapped = {TapSound(), Squash("JuiceCupTap")},
                    .emptied = {Empty("", "JuiceIdle")}},
        .filled = {Arrive("", "JuiceIn")},
    };
}

} // namespace

Menu PlayTable_2() {
    return {
        .restaurant = 2,
        .family = Family::Status,
        .timings = StatusTimings,
        .steppedRings = true,
        .lines = {Pancakes()},
        .machines = {JuiceMaker()},
        .ladder = {{1, {1, 6}},
                   {3, {2}, {"PurpleCream"}},
                   {6, {3}, {"HoneyCream"}},
                   {9, {4}, {"Topping_1"}},
                   {12, {5}, {"Topping_2"}}},
    };
}

} // namespace brimvalo
