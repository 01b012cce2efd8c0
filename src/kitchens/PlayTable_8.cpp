/*
 * Describes restaurant 8 as data: two dish lines that run from tray to cooker to plate to
 * toppings, a soup machine, a ladder of dishes and trays, and the moving decor. It is built afresh
 * on every call of PlayTable_8, so the armed booster, the upgrade level and the random delays are
 * those of that moment. A plate's status plus its line's dish offset is the dish code, and the
 * machine and the ladder use the same codes.
 */
#include "kitchens/PlayTables.h"

#include "core/Progress.h"
#include "engine/Random.h"
#include "kitchens/Toppings.h"
#include "kitchens/status/SoupWok.h"

#include <fmt/core.h>

namespace brimvalo {

namespace {

using namespace cue;

// These numbers go to the upgrade lookups, so a changed order would mix up the items' prices and
// levels.
enum Item {
    MummyJalapeno = 1,
    RedDip,
    OrangeDip,
    GreenApple,
    Crab,
    BlueCream,
    Asparagus,
    Shell,
    Soup,
    Oven,
    Fryer,
    JalapenoPlates,
    CrabPlates,
    Wok
};

// Red dip takes status 1 to 2 and green apple from there to 5; apple first gives 4, which red dip
// also takes to 5, so the order of taps doesn't matter. Red and orange never share a plate, as
// neither has a step from the other's status.
DishLine Jalapenos() {
    return {
        .cookers =
            Cookers{
                .tray = {"Raw_MJ", MummyJalapeno},
                .stations = "FryPan_1",
                .item = Oven,
                .food = InOrIdle("T8_MJ_Cook_1", "T8_MJ_OvenFood"),
                .foodOut = "T8_MJ_OvenFood_Out",
                .sprites = "T8_MJ_Cook_",
                .tapped = {TapEffect()},
                .adds = {.layers = {InOrIdle("T8_MJ_Food_1", "T8_MJFood")}},
            },
        .plates = {.stations = "Plates_1",
                   .item = JalapenoPlates,
                   .achievements = {33},
                   .tapped = {TapSound(), SquashEach({"", "9", "85"})}},
        .toppings =
            {
                Garnish({"MJ_Top_1", RedDip}, {{1, 2}, {4, 5}}, InOrIdle("T8_MJ_Food_2", "T8_MJFood_2")),
                Garnish({"MJ_Top_2", OrangeDip}, {{1, 3}, {4, 6}}, InOrIdle("T8_MJ_Food_3", "T8_MJFood_3")),
                Garnish({"MJ_Top_3", GreenApple}, {{1, 4}, {2, 5}, {3, 6}}, InOrIdle("T8_MJ_Food_4", "T8_MJFood_4")),
            },
    };
}

// The ovens' upgrades, and not the fryers' own, set how wildly a crab bobs in the oil.
DishLine Crabs() {
    // Upgrade level 0 gives T8_CrabCook_Fry_1 and level 2 gives T8_CrabCook_Fry_3; an armed
    // Instant Cooker leaves the crab still.
    const Cue frying = IsArmed(InstantCooker)
                           ? Rest("T8_Crab_Cook_1", "T8_CrabCook_Still")
                           : Work("T8_Crab_Cook_1", fmt::format("T8_CrabCook_Fry_{}", 1 + UpgradeLevel(8, Oven)));
    // Offset 7 puts status 1 at dish 8, right after the soup at 7.
    return {
        .cookers =
            Cookers{
                .tray = {"Raw_Crab", Crab, Cues{}},
                .stations = "FryPan_2",
                .item = Fryer,
                .locking = Lock::OwnSprite,
                .food = InOrIdle("T8_Crab_Cook_1", "T8_CrabCook"),
                .foodOut = "T8_CrabCook_Out",
                .sprites = "T8_Crab_Cook_",
                .loaded = {FrySound(), frying},
                .adds = {.layers = {InOrIdle("T8_Crab_Food_1", "T8_CrabPFood")}},
            },
        .plates = {.stations = "Plates_2",
                   .item = CrabPlates,
                   .dishOffset = 7,
                   .achievements = {34},
                   .tapped = {TapSound(), SquashEach({"95", "85", "75"})}},
        .toppings =
            {
                Garnish({"Crab_Top_1", BlueCream}, {{1, 2}, {3, 5}, {4, 6}},
                        InOrIdle("T8_Crab_Food_2", "T8_CrabPFood_2")),
                Garnish({"Crab_Top_2", Asparagus}, {{1, 3}, {2, 5}}, InOrIdle("T8_Crab_Food_3", "T8_CrabPFood_3")),
                Garnish({"Crab_Top_3", Shell}, {{1, 4}, {2, 6}}, InOrIdle("T8_Crab_Food_4", "T8_CrabPFood_4")),
            },
    };
}

// The figure's five eyes wake one after the other.
void MJTop3Anim(Cues& decor) {
    float delay = 0;
    for (int eye = 1; eye <= 5; ++eye) {
        decor.push_back(
            Work(fmt::format("MJTop_2/T8_MJT_3_{}/Table_8_19", eye), fmt::format("T8_MJ_T3_Eye_{}", eye)).After(delay));
        // The gaps add up, so the fifth eye starts 0.8 to 1.2 seconds after the first.
        delay += DecorRandom().Between(0.2f, 0.3f);
    }
}

Cues Decor() {
    Cues decor{Work("TableObj_0", "T8_BGPump_1"), Work("TableObj_1", "T8_BGPump_2")};
    MJTop3Anim(decor);
    for (int mummy = 1; mummy <= 6; ++mummy)
        decor.push_back(Work(fmt::format("MJTop_3/Table_8_MJ_{}", mummy), fmt::format("T8_RMJ_Anim_{}", mummy)));
    return decor;
}

} // namespace

Menu PlayTable_8() {
    // A ladder row must not name a dish before the trays it needs. Dish 12 is crab status 5, blue
    // cream with asparagus, so it waits for the row of 6 that brings Crab_Top_2.
    return {
        .restaurant = 8,
        .family = Family::Status,
        .timings = StatusTimings,
        .lines = {Jalapenos(), Crabs()},
        .machines = {SoupWok("T8_", 7, Soup, Wok, {TapSound(), TapEffect()})},
        .ladder = {{1, {1, 7, 8}},
                   {3, {2, 9}, {"MJ_Top_1", "Crab_Top_1"}},
                   {6, {3, 10, 12}, {"MJ_Top_2", "Crab_Top_2"}},
                   {9, {4, 5, 6}, {"MJ_Top_3"}},
                   {12, {11, 13}, {"Crab_Top_3"}}},
        .decor = Decor(),
    };
}

} // namespace brimvalo
