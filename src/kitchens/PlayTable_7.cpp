/*
 * Describes restaurant 7: a pasta line, a hotdog line and a pumpkin that makes sushi. PlayTable_7
 * gathers them in one Menu. In both lines a plate takes at most two toppings, and the steps let a
 * pair be made in either order. The pumpkin works through the stages that SushiMachine computes
 * from its working time, and its sushi ends up on plates of its own.
 */
#include "kitchens/PlayTables.h"

#include "kitchens/Toppings.h"

namespace brimvalo {

namespace {

using namespace cue;

enum Item {
    Pasta = 1,
    PastaCooker,
    PastaPlates,
    BlueCream,
    PastaCheese,
    Smileys,
    HotdogBuns,
    Sausages,
    SausagePan,
    HotdogPlates,
    HotdogCheese,
    Olives,
    Ketchup,
    Sushi,
    SushiMaker
};

// A layer whose states are called after it.
Layer Named(const std::string& part) {
    // The part goes without the prefix and the state with it: "HDBun1" gives the state T7_HDBun1.
    // A part whose states are named otherwise needs its Layer written out.
    return Idling(part, "T7_" + part);
}

// Cream with cheese is 5 and cheese with smileys is 6, each by two routes. Cream and smileys have
// no common dish, so neither has a step onto the other.
DishLine PastaLine() {
    // The bubbles stop once the pasta is cooked, the water and the cooker's top are reset in
    // emptied, and the cooker's own movement, started on loading, rests only in taken. A new cue
    // in loaded needs its counterpart in one of these.
    return {
        .cookers =
            Cookers{
                .tray = {"TPasta", Pasta},
                .stations = "SCookers",
                .item = PastaCooker,
                .ring = "/SPProgs_{i}",
                .food = Named("PCookerP"),
                .sprites = "T7_CPasta",
                .rawAgain = RawAgain::WhenTaken,
                .tapped = {Squash("T7_PCkr_Tap_{n}")},
                .loaded = {Work("PCookerT", "T7_PCookerTIn"), Arrive("PCookerW", "T7_PCookerWIn"), Emit("PBubble"),
                           Work("", "T7_SCookers_{i}Use")},
                .cooked = {StopEmitting("PBubble")},
                .emptied = {Rest("PCookerT", "T7_PCookerT"), Empty("PCookerW", "T7_PCookerW")},
                .taken = {Rest("", "T7_SCookers_{i}")},
                .adds = {.layers = {Named("PPPasta")}},
            },
        .plates = {.stations = "PPlates",
                   .item = PastaPlates,
                   .achievements = {30},
                   .tapped = {TapSound(), SquashEach({"", "85", "75"})}},
        .toppings =
            {
                Dollop({"TBCream", BlueCream}, {{1, 2}, {3, 5}}, Named("PPCream")),
                Garnish({"TPCheese", PastaCheese, Cues{Squash("TapEffectAnim85")}}, {{1, 3}, {2, 5}, {4, 6}},
                        Named("PPCheese")),
                Garnish({"TSmileys", Smileys}, {{1, 4}, {3, 6}}, Named("PPSmileys")),
            },
    };
}

// The bare bun is local 1, and with offset 5 it would come to 6, a pasta dish; firstDish 2 makes
// the line begin at 7. Cheese, olives and ketchup alone are 3, 4 and 5, and the pairs are 6, 7 and
// 8. No step leads on from a pair, so a third topping never fits.
DishLine Hotdogs() {
    const Layer olives = Named("HDOlives");
    // Same part and same idle state as plain olives, with another way in. It is used whenever
    // olives and cheese meet, also when the cheese comes second and the olives are already there.
    const Layer olivesOnCheese{olives.part, "T7_HDOlivesCIn", olives.idle};
    return {
        .cookers =
            Cookers{
                .tray = {"TSausage", Sausages},
                .stations = "SPans",
                .item = SausagePan,
                .ring = "/SSProgs_{i}",
                .food = Named("SPanSausage"),
                .sprites = "T7_PSausage",
                .rawAgain = RawAgain::WhenTaken,
                .tapped = {SquashEach({"", "95", "85"})},
                .loaded = {Arrive("SPanOil", "T7_SPanOilIn"), Emit("BubblePar"), Emit("SmokePar")},
                .cooked = {StopEmitting("BubblePar")},
                .emptied = {Empty("SPanOil", "T7_SPanOil"), StopEmitting("SmokePar")},
                .adds = {.steps = {{1, 2}}, .layers = {Named("HDSausage")}, .cues = {Bump("HDBun2", "T7_HDBun2S")}},
            },
        .plates = {.stations = "HDPlates",
                   .item = HotdogPlates,
                   .dishOffset = 5,
                   .firstDish = 2,
                   .achievements = {31},
                   .bareBaseCountsTaps = true,
                   .tapped = {TapSound(), SquashEach({"", "9", "8"})}},
        .toppings =
            {
                {{"TBuns", HotdogBuns}, {.layers = {Named("HDBun1"), Named("HDBun2")}}},
                {{"THDCheese", HotdogCheese},
                 {.steps = {{2, 3}, {4, 7, {olivesOnCheese}}, {5, 6}},
                  .layers = {Named("HDCheese")},
                  .cues = {Bump("HDBun2", "T7_HDBun2C")}}},
                {{"TOlives", Olives}, {.steps = {{2, 4, {olives}}, {3, 7, {olivesOnCheese}}, {5, 8, {olives}}}}},
                Garnish({"TKetchup", Ketchup}, {{2, 5}, {3, 6}, {4, 8}}, Named("HDKetchup")),
            },
    };
}

// The lid closes, the machine works, and the lid opens on the sushi.
std::vector<Stage> SushiMachine(float seconds, bool instant) {
    const float closing = instant ? 0 : 0.42f;
    const float opening = instant ? 0 : 0.75f;
    // What is left after the lid's two movements, so that the stages add up to the given time: 5
    // seconds give 0.42 + 3.83 + 0.75. A time below 1.17 would make this negative. An instant
    // machine gets 0 for all three.
    const float working = instant ? 0 : seconds - closing - opening;
    // The ring belongs to the middle stage alone, so it fills while the lid is shut and is done
    // before the sushi appears.
    return {
        {.cues = {Rest("PumpkinT", "T7_PumpkinTC")}, .wait = closing},
        {.cues = {Work("", "T7_SMakerPUse")}, .ring = working, .wait = working},
        {.cues = {Rest("", "T7_SMakerP"), Bump("PumpkinT", "T7_PumpkinTO"), Arrive("PumpkinSu", "T7_PumpkinSushiO")},
         .wait = opening},
    };
}

// The last stage of the cycle puts sushi into PumpkinSu, and finished clears it from there, while
// filled shows it on the plate as a separate part. Dish 14 follows the last hotdog, local 8 plus
// 5.
Machine SushiPumpkin() {
    return {
        .name = "SuMachine",
        .dish = 14,
        .item = Sushi,
        .ring = "/SuProg",
        .cycle = SushiMachine,
        .finished = {Empty("PumpkinSu", "T7_PumpkinSushi")},
        .holders = {.stations = "SPlates",
                    .item = SushiMaker,
                    .achievements = {32},
                    .tapped = {TapSound()},
                    .emptied = {Rest("", "T7_SPlates_{i}"), Empty("Sushi", "T7_SuPSushi")}},
        .filled = {Bump("", "T7_SuPlate{n}In"), Arrive("Sushi", "T7_SuPSushiIn")},
    };
}

} // namespace

// Each pair waits for its later tray: 12, cheese with olives, stands beside TOlives in row 6,
// while 11 and 13 both need ketchup and come in row 12.
Menu PlayTable_7() {
    return {
        .restaurant = 7,
        .family = Family::Tag,
        .timings = TagTimings,
        .lines = {PastaLine(), Hotdogs()},
        .machines = {SushiPumpkin()},
        .ladder = {{1, {1, 7, 14}},
                   {3, {2, 8}, {"TBCream", "THDCheese"}},
                   {6, {3, 5, 9, 12}, {"TPCheese", "TOlives"}},
                   {9, {4, 6}, {"TSmileys"}},
                   {12, {10, 11, 13}, {"TKetchup"}}},
    };
}

} // namespace brimvalo
