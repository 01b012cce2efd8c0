/*
 * Describes restaurant 4: a noodle line and a burger line, both made of cookers, plates and
 * toppings and joined by PlayTable_4. Noodles are a dish as soon as they reach the plate, while a
 * burger is built on a bun and becomes a dish only with the tikki. The toppings' steps decide
 * which combinations exist, and the ladder lists each of them by its menu-wide number.
 */
#include "kitchens/PlayTables.h"

#include "kitchens/Toppings.h"

namespace brimvalo {

namespace {

using namespace cue;

enum Item {
    Noodles = 1,
    WhiteCream,
    Eggs,
    Sausages,
    BurgerBuns,
    Tikki,
    VeggiesAndCheese,
    RedSauce,
    ChocoCream,
    NoodleCooker,
    TikkiFryPan,
    NoodlePlates,
    BurgerPlates
};

// White cream and egg both go on plain noodles, giving 2 and 3. Sausage has a step from 2 only, so
// dish 4 is always noodles with white cream and sausage.
DishLine NoodleLine() {
    return {
        .cookers =
            Cookers{
                .tray = {"NoodHolder", Noodles},
                .stations = "FryPan_1",
                .item = NoodleCooker,
                .food = {"T4_Nood_1", "T4_NoodPanIn", "T4_NoodPanIdle"},
                .foodOut = "T4_NoodPanOut",
                .sprites = "T4_Nood_",
                .tapped = {TapEffect()},
                .loaded = {Bump("/NoodMaker/T4_NoodMchn_2", "T4_NoodReady")},
                .blocked = {Bump("T4_Nood_1", "T4_NoodPanTap")},
                .adds = {.layers = {{"T4_NoodPlateItem_1", "T4_NoodPlateIn", "T4_NoodPlateIdle"}}},
            },
        .plates = {.stations = "Plates_1",
                   .item = NoodlePlates,
                   .achievements = {23},
                   .tapped = {TapSound(), SquashEach({"85", "75", "75"})}},
        .toppings =
            {
                Cream({"WhiteCream", WhiteCream}, {{1, 2}}, {"T4_NoodPlateItem_2", "T4_WCreamIn", "T4_WCreamIdle"}),
                Cream({"EggBowl", Eggs}, {{1, 3}}, {"T4_NoodPlateItem_3", "T4_EggIn", "T4_EggIdle"}),
                Cream({"SausageTopping", Sausages}, {{2, 4}}, {"T4_NoodPlateItem_4", "T4_SageIn", "T4_SageIdle"}),
            },
    };
}

// Local dish 1 is the bare bun, so firstDish is 2 and the tikki takes 1 to 2. With the offset of 3
// that is menu dish 5. The bare bun would come to 4, a number that belongs to the noodles.
DishLine BurgerLine() {
    // Vegetables can go on before or after a sauce and end at the same dish: 2 to 3 to 6, or 2 to
    // 4 to 6. Red sauce and choco cream have no step onto each other. The bun tap lays both halves
    // at once, and tikki and vegetables then bump the upper one, T4_BPItem_3, to make room.
    return {
        .cookers =
            Cookers{
                .tray = {"RawTikki", Tikki},
                .stations = "FryPan_2",
                .item = TikkiFryPan,
                .food = {"T4_Tikki_1", "T4_Pan_Tikki_In", "T4_Tikki_Plate_Idle"},
                .foodOut = "T4_Pan_Tikki_Out",
                .sprites = "T4_Tikki_",
                .tapped = {TapEffect()},
                .loaded = {Show("Spark"), Emit("SmokePar")},
                .cooked = {Hide("Spark")},
                .emptied = {StopEmitting("SmokePar")},
                .adds = {.steps = {{1, 2}},
                         .layers = {{"T4_BPItem_1", "T4_Tikki_Plate_In", "T4_Tikki_Plate_Idle"}},
                         .cues = {Bump("T4_BPItem_3", "T4_BunUp_Tikki")}},
            },
        .plates = {.stations = "Plates_2",
                   .item = BurgerPlates,
                   .dishOffset = 3,
                   .firstDish = 2,
                   .achievements = {24},
                   .tapped = {TapSound(), SquashEach({"", "9", "85"})}},
        .toppings =
            {
                {{"BunPick", BurgerBuns},
                 {.layers = {{"T4_BPItem_0", "T4_BunIn", "T4_BunIdle"}, {"T4_BPItem_3", "T4_BunUpIn", "T4_BunUpIdle"}},
                  .seconds = 0.2f}},
                {{"VegCheese", VeggiesAndCheese},
                 {.steps = {{2, 3}, {4, 6}, {5, 7}},
                  .layers = {{"T4_BPItem_2", "T4_VegC_Plate_In", "T4_VegC_Plate_Idle"}},
                  .cues = {Bump("T4_BPItem_3", "T4_BunUp_VegC")}}},
                Garnish({"RedChillCheese", RedSauce}, {{2, 4}, {3, 6}},
                        {"T4_BPItem_4", "T4_RedCS_Plate_In", "T4_RedCS_Idle"}),
                Cream({"ChocoCream", ChocoCream}, {{2, 5}, {3, 7}},
                      {"T4_BPItem_5", "T4_Choco_Plate_In", "T4_Choco_Idle"}),
            },
    };
}

} // namespace

// A dish with two toppings stands in the row of the later one. Burger 9 is local 6, vegetables
// with red sauce: VegCheese comes in row 3 and RedChillCheese in row 5, so 9 is in row 5.
Menu PlayTable_4() {
    return {
        .restaurant = 4,
        .family = Family::Status,
        .timings = StatusTimings,
        .lines = {NoodleLine(), BurgerLine()},
        .ladder = {{1, {1, 5}},
                   {3, {2, 6}, {"WhiteCream", "VegCheese"}},
                   {5, {3, 7, 9}, {"EggBowl", "RedChillCheese"}},
                   {8, {8, 10}, {"ChocoCream"}},
                   {12, {4}, {"SausageTopping"}}},
    };
}

} // namespace brimvalo
