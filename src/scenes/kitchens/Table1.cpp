/*
 * Lays out one restaurant as trees of parts and starts its scene. Each helper returns one station
 * or row of stations, Table1Layout gathers them into the worktop beside the wall, and BuildTable1
 * pairs that layout with its menu. Stations are looked up by name and row index, so a renamed part
 * or a reordered row changes which object the menu reaches.
 */
#include "scenes/kitchens/Table1.h"

#include "kitchens/PlayTables.h"
#include "scenes/Scenes.h"
#include "scenes/kitchens/KitchenRoom.h"
#include "scenes/kitchens/Walls.h"

namespace brimvalo {

namespace {

using namespace clips;

// The toasters stand 116 apart and their tap areas are 110 wide, which leaves 6 between
// neighbours. Index 0 is the one at -214, not an end of the row, because indices follow the order
// of the list. The bread comes before the front sprite, so it sits inside the toaster.
Part Toasters() {
    // The lever's lowest pose, shared by the way down and the way back so that the two tweens meet
    // without a jump.
    const Pose down{.offset = {0, -20}};
    return {
        .name = "Toasters",
        .sprite = "T1_ToasterBack",
        .row = {{-214, -104}, {-98, -104}, {-330, -104}, {-446, -104}},
        .tapArea = Box(110, 104, {0, 6}),
        .ring = Vec2{40, 50},
        .parts =
            {
                {.name = "T1_TBread1", .at = {0, 30}},
                {.name = "T1_ToasterH",
                 .sprite = "T1_ToasterH",
                 .at = {49, 2},
                 .states = {{"ToastIn", Tween({}, down, 0.15f).Then(Tween(down, {}, 0.1f).After(0.4f))}}},
                {.sprite = "T1_ToasterFront"},
                {.name = "Lit", .sprite = "T1_ToasterLit", .loop = Glimmer(0.75f, 0.5f)},
                Smoke({0, 62}),
            },
    };
}

// The plates are 127 apart across and 84 apart down, and their tap areas of 124 by 82 just fit
// without overlapping. The toppings are children of the toast, so they move and stretch with it.
// The toast's name takes the plate's index: the third plate holds "PToasts_2".
Part ToastPlates() {
    return {
        .name = "Plates",
        .sprite = "T1_Plate",
        .row = {{183, -100}, {56, -100}, {183, -184}, {56, -184}},
        .tapArea = Box(124, 82, {0, 2}),
        .parts = {{.name = "PToasts_{i}",
                   .sprite = "T1_PToast",
                   .at = {0, 10},
                   .stretch = {1.12f, 0.95f},
                   .parts = {{"RedJam", "T1_PRedJam"},
                             {"GreenJam", "T1_PGreenJam"},
                             {"WhiteCream", "T1_PCream"},
                             {"Egg", "T1_PEgg"}}}},
    };
}

// The jug is listed after the coffee, foam and pour, so it is drawn over them. The ring is placed
// by hand at the upper left, in place of the default top right corner. With no tap area given,
// FitStations works one out from the drawing if the menu lets the machine be tapped.
Part CoffeeMachine() {
    return {
        .name = "CMachine",
        .sprite = "T1_CMachine",
        .at = {450, -96},
        .ring = Vec2{-52, 74},
        .loop = Pulse(0.012f, 2.4f),
        .parts = {{.name = "T1_CCup0",
                   .at = {0, -31},
                   .parts = {{"Coffee", "T1_JugCoffee"},
                             {"Full", "T1_JugFoam", {0, 12}},
                             {.sprite = "T1_Pour", .at = {0, 31}, .loop = Glimmer(0.7f, 0.2f)},
                             {.sprite = "T1_Jug"}}},
                  {.sprite = "T1_DripTray", .at = {0, -55}}},
    };
}

// Neighbouring saucers are 90 apart down the first column and 90 across to the second, so areas of
// 86 leave gaps of 4. The areas are centred 18 above the saucer to take in the cup, which stands
// 20 above it.
Part Saucers() {
    return {
        .name = "CPlates",
        .sprite = "T1_Saucer",
        .row = {{354, -122}, {354, -212}, {444, -228}},
        .tapArea = Box(86, 86, {0, 18}),
        .parts = {{.name = "CCups_{i}",
                   .sprite = "T1_Cup",
                   .at = {0, 20},
                   .parts = {{.sprite = "T1_Steam", .at = {0, 20}, .loop = Drift({0, 12}, 1.6f)}}}},
    };
}

// There is no row here, so the numbers in the names are written out by hand: 0 and 1 are pieces of
// bread and 2 is the knife. Each has a state name of its own.
Part BreadBoard() {
    const Clip raise = Tween({}, {.offset = {8, 44}, .rotation = -22}, 0.2f);
    // Must begin at the pose where the raise ends, or the knife jumps. Up takes 0.2 seconds and
    // down 0.12, so it lands at 0.32, close to the 0.3 at which the first piece starts to wobble.
    const Clip chop = raise.Then(Tween({.offset = {8, 44}, .rotation = -22}, {}, 0.12f, ease::In));
    return {
        .name = "Bread",
        .sprite = "T1_Board",
        .at = {-292, -244},
        .parts = {{.name = "BreadKnife_0",
                   .sprite = "T1_BreadPiece",
                   .at = {6, -16},
                   .states = {{"T1_BreadP2Cut", Wobble(-10).After(0.3f)}}},
                  {.name = "BreadKnife_1",
                   .sprite = "T1_BreadPiece",
                   .at = {29, -20},
                   .rotation = -12,
                   .states = {{"T1_BreadP1Cut", Hop(18).With(Wobble(12))}}},
                  {.name = "BreadKnife_2", .sprite = "T1_Knife", .at = {56, -27}, .states = {{"T1_BKnifeCut", chop}}}},
    };
}

// The eggs lie between the back and front of the bowl. Both answer to the same state, and the
// second hops lower and 0.1 seconds later.
Part EggBowl() {
    return {
        .name = "Eggs",
        .sprite = "T1_EggBowlBack",
        .at = {56, -264},
        .tapArea = Box(96, 82, {0, -2}),
        .parts = {{.name = "T1_Egg1", .sprite = "T1_Egg", .at = {-16, 10}, .states = {{"Jump", Hop(26)}}},
                  {.name = "T1_Egg2", .sprite = "T1_Egg", .at = {16, 12}, .states = {{"Jump", Hop(20).After(0.1f)}}},
                  {.sprite = "T1_EggBowlFront"}},
    };
}

} // namespace

Parts Table1Wall() {
    // Three loops of different lengths run together: a slow drift sideways, a quicker bob and a
    // fast pulse for the wings.
    const Clip flutter = Bob({22, 0}, 5).With(Bob({0, 7}, 1.3f)).With(Pulse(0.15f, 0.3f));
    // The pendulum is listed before the clock, so its top is hidden behind the clock's face.
    return {
        {.sprite = "T1_Lantern",
         .row = {{-520, 254}, {-400, 248}, {400, 248}, {520, 254}, {-760, 248}, {760, 248}},
         .loop = Swing(7, 3.2f)},
        {.sprite = "T1_Bat", .row = {{-440, 140}, {478, 136}}, .loop = flutter},
        {.sprite = "T1_Pendulum", .at = {76, 140}, .loop = Swing(16, 2)},
        {.sprite = "T1_Clock", .at = {76, 166}, .tint = Rgb(0xc0acd8)},
    };
}

KitchenLayout Table1Layout() {
    // Shared by the two jam jars, which stand 86 apart, so that areas 84 wide leave 2 between
    // them.
    const Rect jar = Box(84, 88, {0, -2});
    // Order matters where drawings overlap, since later entries are in front. The bread board and
    // the dustbin give no tap area of their own. The dustbin's slime is a row inside a part, so
    // its two copies drift 0.7 seconds apart.
    return {
        .wall = Table1Wall(),
        .worktop = {Toasters(),
                    ToastPlates(),
                    CoffeeMachine(),
                    Saucers(),
                    BreadBoard(),
                    {.name = "GJam", .sprite = "T1_GreenJar", .at = {-140, -250}, .tapArea = jar},
                    {.name = "RJam", .sprite = "T1_RedJar", .at = {-54, -250}, .tapArea = jar},
                    EggBowl(),
                    {.name = "WCream", .sprite = "T1_CreamBowl", .at = {183, -266}, .tapArea = Box(96, 82)},
                    {.name = "Dustbin",
                     .sprite = "T1_Dustbin",
                     .at = {-452, -244},
                     .parts = {{.sprite = "T1_Slime", .row = {{-14, 22}, {0, 20}}, .loop = Drift({0, 26}, 1.5f)}}}},
    };
}

void BuildTable1(Scene& scene) {
    BuildKitchen(scene, PlayTable_1(), Table1Layout());
}

} // namespace brimvalo
