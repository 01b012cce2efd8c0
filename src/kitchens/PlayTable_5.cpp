/*
 * Describes restaurant 5: sandwiches with a fried tikki, and fries from a chopper and a fryer.
 * PlayTable_5 puts both lines into one Menu. Toppings can be added in different orders and still
 * meet at the same dish number, and much of the data here serves to make the pictures fit
 * whichever order was chosen. The part names built at the top of Sandwiches tie the creams to the
 * cues that move them later.
 */
#include "kitchens/PlayTables.h"

namespace brimvalo {

namespace {

using namespace cue;

enum Item {
    Bread = 1,
    Tikki,
    Stove,
    SandwichPlates,
    TomatoAndCheese,
    RedCream,
    GreenCream,
    PotatoChopper,
    Fryer,
    FrenchFryPlates,
    YellowCream,
    PurpleCream
};

// A layer whose idle state is called as it is itself.
Layer Named(const std::string& parent, const std::string& name) {
    // The parent is simply put in front, so it must be empty or end in a slash: "T5_SBread/" with
    // "T5_STikki" gives the part T5_SBread/T5_STikki in state T5_STikki.
    return Idling(parent + name, name);
}

// A cream goes on in one of two ways, as there is tomato and cheese under it or not.
Topping SandwichCream(const std::string& tray, int item, const std::string& part, int plain, int onTomato) {
    // The two results are local dish numbers, reached from 2 (bread and tikki) and from 5 (tomato
    // added). Red cream passes 4 and 7, green cream 3 and 6. The layer sits in the steps because
    // its entry state differs, though both rest in T5_SCream.
    return {{tray, item, Cues{Squash("TapEffectAnim9")}},
            {.steps = {{2, plain, {{part, "T5_SCreamIn", "T5_SCream"}}},
                       {5, onTomato, {{part, "T5_SCreamTomChIn", "T5_SCream"}}}},
             .landed = {CreamSound()}}};
}

// Bare bread is local dish 1, which the offset of -1 turns into 0, so firstDish is 2 and the plain
// sandwich becomes menu dish 1. Red and green cream exclude each other, as neither has a step from
// the other's result.
DishLine Sandwiches() {
    const std::string bun = "T5_SBread/";
    // Shared by the cream's own layer and by the cue that moves it when tomato is added, so both
    // reach the same part.
    const std::string red = bun + "T5_SRCream";
    const std::string green = bun + "T5_SGCream";
    // When tomato goes on a dish that already has cream, the step also bumps that cream: green on
    // 3, red on 4. The empty braces before those cues mean the step brings no layer of its own.
    return {
        .cookers =
            Cookers{
                .tray = {.name = "TTikki", .item = Tikki, .needsRoom = true},
                .stations = "SPans",
                .item = Stove,
                .ring = "/STProgs_{i}",
                .food = Named("", "T5_PTikki"),
                .sprites = "T5_STikki",
                .rawAgain = RawAgain::WhenTaken,
                .tapped = {SquashEach({"", "95", "9"})},
                .loaded = {Arrive("T5_PanOil", "T5_PanOilIn"), Emit("SmokePar")},
                .emptied = {Empty("T5_PanOil", "T5_PanOil"), StopEmitting("SmokePar")},
                .adds = {.steps = {{1, 2}},
                         .layers = {Named(bun, "T5_STikki")},
                         .cues = {Bump(bun + "T5_SBread2", "T5_SBread2Ti")}},
            },
        .plates = {.stations = "SPlates",
                   .item = SandwichPlates,
                   .dishOffset = -1,
                   .firstDish = 2,
                   .achievements = {25},
                   .tapped = {TapSound(), SquashEach({"", "85", "75"})}},
        .toppings =
            {
                {{"TBread", Bread, Cues{Squash("TapEffectAnim7")}},
                 {.layers = {Named("", "T5_SBread"), Named(bun, "T5_SBread2")}}},
                {{"TomCheese", TomatoAndCheese},
                 {.steps = {{2, 5},
                            {3, 6, {}, {Bump(green, "T5_SCreamTChIn")}},
                            {4, 7, {}, {Bump(red, "T5_SCreamTChIn")}}},
                  .layers = {Named(bun, "T5_SCheese"), Named(bun, "T5_STomato")},
                  .cues = {Bump(bun + "T5_SBread2", "T5_SBread2To")}}},
                SandwichCream("RCream", RedCream, red, 4, 7),
                SandwichCream("GCream", GreenCream, green, 3, 6),
            },
    };
}

// The two creams work in either order: 1 to 3 to 4, or 1 to 2 to 4. Offset 6 makes these menu
// dishes 7 to 10. T5_FFBox2 is a child of T5_FFBox1, and the chopper's 0.85 second movement plays
// only on use.
DishLine Fries() {
    return {
        .cookers =
            Cookers{
                .tray = {.name = "PotatoM",
                         .item = PotatoChopper,
                         .tapped = Cues{},
                         .flourish =
                             Flourish{.start = {Bump("T5_MFries", "T5_MFries")}, .seconds = 0.85f, .onlyOnUse = true}},
                .stations = "SFries",
                .item = Fryer,
                .ring = "/SFProgs_{i}",
                .locking = Lock::TaggedOverlay,
                .lock = "/FLocks_{i}",
                .food = {.in = "T5_FFries{n}In", .idle = "T5_FFries{n}"},
                .sprites = "T5_SFries",
                .rawAgain = RawAgain::WhenTaken,
                .loaded = {Emit("/FParticles_{i}"), FrySound()},
                .cooked = {StopEmitting("/FParticles_{i}")},
                .adds = {.layers = {Named("", "T5_FFBox1"), Named("T5_FFBox1/", "T5_FFBox2")}},
            },
        .plates = {.stations = "FPlates",
                   .item = FrenchFryPlates,
                   .dishOffset = 6,
                   .achievements = {26},
                   .tapped = {TapSound(), SquashEach({"", "85", "75"})}},
        .toppings =
            {
                {{"YCream", YellowCream},
                 {.steps = {{1, 3}, {2, 4}}, .layers = {Named("", "T5_FFYCream")}, .seconds = 0.2f}},
                {{"PCream", PurpleCream},
                 {.steps = {{1, 2}, {3, 4}}, .layers = {Named("", "T5_FFPCream")}, .seconds = 0.2f}},
            },
    };
}

} // namespace

// Rows follow the trays, not the numbers: GCream brings 2 and 5, green cream without and with
// tomato, later than RCream brings 3 and 6.
Menu PlayTable_5() {
    return {
        .restaurant = 5,
        .family = Family::Tag,
        .timings = TagTimings,
        .lines = {Sandwiches(), Fries()},
        .ladder = {{1, {1, 7}},
                   {3, {4, 9}, {"TomCheese", "YCream"}},
                   {6, {3, 6}, {"RCream"}},
                   {9, {2, 5}, {"GCream"}},
                   {12, {10, 8}, {"PCream"}}},
    };
}

} // namespace brimvalo
