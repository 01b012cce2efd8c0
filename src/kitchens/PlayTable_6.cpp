/*
 * Describes restaurant 6: garlic bread, pizza and a soup wok. In both lines two of the toppings
 * can be combined, and the pair is drawn as a single picture instead of two layers. Combine builds
 * the steps for that, and each line calls it twice, once for each order of tapping. PlayTable_6
 * joins the lines with a machine made by SoupWok.
 */
#include "kitchens/PlayTables.h"

#include "kitchens/Toppings.h"
#include "kitchens/status/SoupWok.h"

namespace brimvalo {

namespace {

using namespace cue;

enum Item {
    Bread = 1,
    RedChili,
    CapsicumAndOlives,
    Corn,
    Pizza,
    BlackOlive,
    GreenOlive,
    Pepperoni,
    Soup,
    GarlicBreadOven,
    PizzaOven,
    GarlicBreadPlates,
    PizzaPlates,
    Wok
};

// Two toppings together are one picture, which takes the place of the first one's.
Step Combine(int from, const Layer& first, const Layer& both) {
    // The result is fixed at local dish 5, so a line that uses this must keep 5 for its pair. The
    // part to hide is the one already on the plate, not the one being added.
    return {from, 5, {both}, {Hide(first.part)}};
}

DishLine GarlicBread() {
    // These three layers are named here because two trays use them: one to lay its own picture,
    // the other to hide it when the pair is complete.
    const Layer capsicum = InOrIdle("GB_Item_3", "T6_GBFood_3");
    const Layer corn = InOrIdle("GB_Item_5", "T6_GBFood_4");
    const Layer both = InOrIdle("GB_Item_6", "T6_GBFood_5");
    // Corn on capsicum goes from 3 to 5 and hides GB_Item_3; capsicum on corn goes from 4 to 5 and
    // hides GB_Item_5. Both then show GB_Item_6. Red chili ends at 2, where no other topping has a
    // step.
    return {
        .cookers =
            Cookers{
                .tray = {"GBRaw", Bread},
                .stations = "FryPan_1",
                .item = GarlicBreadOven,
                .locking = Lock::Child,
                .lock = "GB_OvenLock",
                .food = InOrIdle("GB_OvenFood", "T6_GB_OvenFood"),
                .foodOut = "T6_GB_OvenFood_Out",
                .sprites = "T6_GB_Cook_",
                .loaded = {Show("GB_OvenDoorC"), Arrive("GB_OvenDoorC", "T6_GB_ODoorOpen")},
                .cooked = {Leave("GB_OvenDoorC", "T6_GB_ODoorIdle")},
                .adds = {.layers = {InOrIdle("Bread", "T6_GBFood_1")}},
            },
        .plates = {.stations = "Plates_1",
                   .item = GarlicBreadPlates,
                   .achievements = {27},
                   .tapped = {TapSound(), SquashEach({"9", "85", "75"})}},
        .toppings =
            {
                Garnish({"RChily", RedChili}, {{1, 2}}, InOrIdle("GB_Item_1", "T6_GBFood_2")),
                {{"CapsicumOlive", CapsicumAndOlives}, {.steps = {{1, 3, {capsicum}}, Combine(4, corn, both)}}},
                {{"BabyCorn", Corn}, {.steps = {{1, 4, {corn}}, Combine(3, capsicum, both)}}},
            },
    };
}

// Black olives make 2, green ones 3 and both together 5, in either order, while pepperoni goes
// only on the plain pizza. Offset 6 leaves menu number 6 to the soup and makes the pizzas 7 to 11.
DishLine Pizzas() {
    const Layer black = InOrIdle("PizzaItem_1", "T6_PizFood_2");
    const Layer green = InOrIdle("PizzaItem_2", "T6_PizFood_3");
    const Layer both = InOrIdle("PizzaItem_6", "T6_PizFood_5");
    return {
        .cookers =
            Cookers{
                .tray = {"PizTray", Pizza},
                .stations = "FryPan_2",
                .item = PizzaOven,
                .food = InOrIdle("OvenItem_1", "T6_PizOven"),
                .foodOut = "T6_PizOven_Out",
                .sprites = "T6_PizCook_",
                .tapped = {TapEffect()},
                .loaded = {Show("OvenItem_1/OvenItem_2"), Show("OvenItem_1/OvenItem_3")},
                .cooked = {Hide("OvenItem_1/OvenItem_2"), Hide("OvenItem_1/OvenItem_3")},
                .adds = {.layers = {InOrIdle("Pizza", "T6_PizFood_1")}},
            },
        .plates = {.stations = "Plates_2",
                   .item = PizzaPlates,
                   .dishOffset = 6,
                   .achievements = {28},
                   .tapped = {TapSound(), SquashEach({"85", "75", "75"})}},
        .toppings =
            {
                {{"BlackOlive", BlackOlive}, {.steps = {{1, 2, {black}}, Combine(3, green, both)}}},
                {{"GreenOlive", GreenOlive}, {.steps = {{1, 3, {green}}, Combine(2, black, both)}}},
                Garnish({"PeproniPlate", Pepperoni}, {{1, 4}}, InOrIdle("PizzaItem_3", "T6_PizFood_4")),
            },
    };
}

} // namespace

// A pair appears in the row of its later tray: 11, both olives, comes with GreenOlive in row 6,
// and 5 comes with BabyCorn in row 9. The wok is given dish 6, which must match the 6 in the first
// row.
Menu PlayTable_6() {
    return {
        .restaurant = 6,
        .family = Family::Status,
        .timings = StatusTimings,
        .lines = {GarlicBread(), Pizzas()},
        .machines = {SoupWok("T6_", 6, Soup, Wok, {TapSound()})},
        .ladder = {{1, {1, 6, 7}},
                   {3, {2, 8}, {"RChily", "BlackOlive"}},
                   {6, {3, 9, 11}, {"CapsicumOlive", "GreenOlive"}},
                   {9, {4, 5}, {"BabyCorn"}},
                   {12, {10}, {"PeproniPlate"}}},
        .decor = {Work("SoupBowl/BowlM/Eye_1", "T6_SoupBowlEyeAnim"),
                  Work("SoupBowl/BowlM/Eye_2", "T6_SoupBowlEyeAnim2"),
                  Work("SoupBowl/BowlM/Eye_3", "T6_SoupBowlEyeAnim3"), Work("SoupBowl/SoupOut", "T6_SoupOutAnim"),
                  Work("SoupBowl/SoupSpoon", "T6_SoupSpoonAnim")},
    };
}

} // namespace brimvalo
