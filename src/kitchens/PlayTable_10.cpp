/*
 * Describes restaurant 10 as data: four dish lines, a ladder that groups their dishes and trays,
 * and moving figures as decor. PlayTable_10 calls one function for each line and gathers the
 * results in a Menu. Waffles and baguettes come out of ovens, while cupcakes and apple candies
 * begin with a ready-made base. Each line counts its dishes from 1, and its dishOffset lifts them
 * to the numbers used in the ladder.
 */
#include "kitchens/PlayTables.h"

#include "kitchens/Toppings.h"

#include <fmt/core.h>

namespace brimvalo {

namespace {

using namespace cue;

// Only the first value is written, so the rest count up from it: RedCream is 2 and WaffleOven 17.
// An entry added in the middle renumbers all that follow.
enum Item {
    Waffle = 1,
    RedCream,
    BlackCream,
    Blueberry,
    Strawberry,
    Baguette,
    PurpleCream,
    Caramel,
    Pineapple,
    Kiwi,
    Cupcake,
    BrainCream,
    ChocoCream,
    AppleCandy,
    OrangeCream,
    DarkChocoCream,
    WaffleOven,
    BaguetteOven,
    WafflePlates,
    BaguettePlates,
    CupcakePlates,
    AppleCandyPlates
};

// A tray that stands still when it is tapped.
Tray Still(const std::string& name, int item) {
    // The empty list has to be spelled out: leaving it off, as BreadTop_1 does, hands the choice
    // to Tray's own default.
    return {name, item, Cues{}};
}

// The base of a line without a cooker. It names no steps, and the creams beside it go on from dish
// 1.
Topping ReadyMade(Tray tray, Layer layer) {
    return {tray, {.layers = {layer}, .seconds = 0.25f}};
}

// A step is the dish before and the dish after. Blueberry goes only on dish 2 (red cream) and
// strawberry only on dish 3 (black cream), which gives 4 and 5. Part numbers do not follow dish
// numbers: black cream makes dish 3 but shows Waf_Food_4.
DishLine Waffles() {
    return {
        .cookers =
            Cookers{
                .tray = {"WafBatter", Waffle},
                .stations = "FryPan_1",
                .item = WaffleOven,
                .food = InOrIdle("OvenFood", "T10_WafOvenFood"),
                .foodOut = "T10_WafOvenFood_Out",
                .sprites = "T10_WaffCook_",
                .tapped = {TapEffect()},
                .loaded = {Work("OvenOpen", "T10_WafOven_Close")},
                .cooked = {Rest("OvenOpen", "T10_WafOven_Open")},
                .adds = {.layers = {InOrIdle("Waf_Food_1", "T10_WafPFood_1")}},
            },
        .plates = {.stations = "Plates_1",
                   .item = WafflePlates,
                   .achievements = {39},
                   .tapped = {TapSound(), SquashEach({"9", "85", "75"})}},
        .toppings =
            {
                Cream(Still("WafTop_1", RedCream), {{1, 2}}, InOrIdle("Waf_Food_2", "T10_WafPFood_2")),
                Cream(Still("WafTop_2", BlackCream), {{1, 3}}, InOrIdle("Waf_Food_4", "T10_WafPFood_4")),
                Garnish(Still("WafTop_3", Blueberry), {{2, 4}}, InOrIdle("Waf_Food_3", "T10_WafPFood_3")),
                Garnish(Still("WafTop_4", Strawberry), {{3, 5}}, InOrIdle("Waf_Food_5", "T10_WafPFood_5")),
            },
    };
}

// The same tree of steps as the waffles, lifted by 11: purple cream with pineapple is 4 + 11 = 15.
// The light shown on loading stays until cleared hides it.
DishLine Baguettes() {
    return {
        .cookers =
            Cookers{
                .tray = {"RawBread", Baguette},
                .stations = "FryPan_2",
                .item = BaguetteOven,
                .food = InOrIdle("OvenFood", "T10_BrdOvenFood"),
                .foodOut = "T10_BrdOvenFood_Out",
                .sprites = "T10_BreadCook_",
                .loaded = {Show("OvenLght")},
                .cleared = {Hide("OvenLght")},
                .adds = {.layers = {InOrIdle("Brd_Food_1", "T10_BrdPFood_1")}},
            },
        .plates = {.stations = "Plates_2",
                   .item = BaguettePlates,
                   .dishOffset = 11,
                   .achievements = {40},
                   .tapped = {TapSound(), SquashEach({"9", "85", "75"})}},
        .toppings =
            {
                Cream({"BreadTop_1", PurpleCream}, {{1, 2}}, InOrIdle("Brd_Food_2", "T10_BrdPFood_2")),
                Cream({"BreadTop_2", Caramel}, {{1, 3}}, InOrIdle("Brd_Food_3", "T10_BrdPFood_3")),
                Garnish(Still("BreadTop_3", Pineapple), {{2, 4}}, InOrIdle("Brd_Food_4", "T10_BrdPFood_4")),
                Garnish(Still("BreadTop_4", Kiwi), {{3, 5}}, InOrIdle("Brd_Food_5", "T10_BrdPFood_5")),
            },
    };
}

// Offset 5 places the three cupcakes right after the waffles, as dishes 6, 7 and 8.
DishLine Cupcakes() {
    return {
        .plates = {.stations = "Plates_3",
                   .item = CupcakePlates,
                   .dishOffset = 5,
                   .achievements = {41},
                   .tapped = {TapSound(), SquashEach({"95", "9", "85"})}},
        .toppings =
            {
                ReadyMade({"CupCakeHolder", Cupcake}, {"CpCk_Food_1", "T10_CpCkPFood_1_In"}),
                Cream(Still("CpCk_Topp_1", BrainCream), {{1, 2}}, {"CpCk_Food_2", "T10_CpCkPFood_2_In"}),
                Cream(Still("CpCk_Topp_2", ChocoCream), {{1, 3}}, {"CpCk_Food_3", "T10_CpCkPFood_3_In"}),
            },
    };
}

// Offset 8 gives dishes 9, 10 and 11. One more cupcake dish would run into 9, so this offset, the
// baguettes' 11 and the ladder would have to move together.
DishLine AppleCandies() {
    return {
        .plates = {.stations = "Plates_4",
                   .item = AppleCandyPlates,
                   .dishOffset = 8,
                   .achievements = {42},
                   .tapped = {TapSound(), SquashEach({"", "9", "85"})}},
        .toppings =
            {
                ReadyMade({"AppleCandyHolder", AppleCandy}, InOrIdle("T10_AplCnd_Food_1", "T10_AplCndPFood_1")),
                Cream(Still("AplCnd_Topp_1", OrangeCream), {{1, 2}},
                      InOrIdle("T10_AplCnd_Food_2", "T10_AplCndPFood_2")),
                Cream(Still("AplCnd_Topp_2", DarkChocoCream), {{1, 3}},
                      InOrIdle("T10_AplCnd_Food_3", "T10_AplCndPFood_3")),
            },
    };
}

Cues Figures() {
    Cues figures;
    for (int k = 1; k <= 5; ++k) {
        // The first two figures have states with a 2 in the name: k = 2 gives T10_RCpCk2_2, k = 3
        // gives T10_RCpCk_3.
        figures.push_back(Work(fmt::format("CpCake/CC_{}", k), fmt::format("T10_RCpCk{}_{}", k <= 2 ? "2" : "", k)));
        figures.push_back(Work(fmt::format("AplCnd/AC_{}", k), fmt::format("T10_RCpCk_{}", k)));
    }
    return figures;
}

} // namespace

// A ladder row pairs menu-wide dish numbers with the trays that make them, so both must change
// together: 13 is baguette dish 2, which needs BreadTop_1 from the same row.
Menu PlayTable_10() {
    return {
        .restaurant = 10,
        .family = Family::Status,
        .timings = StatusTimings,
        .lines = {Waffles(), Baguettes(), Cupcakes(), AppleCandies()},
        .ladder = {{1, {1, 6, 9, 12}},
                   {3, {2, 7, 10, 13}, {"WafTop_1", "BreadTop_1", "AplCnd_Topp_1", "CpCk_Topp_1"}},
                   {6, {3, 14}, {"WafTop_2", "BreadTop_2"}},
                   {9, {4, 8, 11, 15}, {"WafTop_3", "BreadTop_3", "AplCnd_Topp_2", "CpCk_Topp_2"}},
                   {12, {5, 16}, {"WafTop_4", "BreadTop_4"}}},
        .decor = Figures(),
    };
}

} // namespace brimvalo
