#include "core/GlobalManager.h"
#include "kitchens/PlayTables.h"
#include "scenes/Scenes.h"
#include "scenes/kitchens/KitchenRoom.h"
#include "scenes/kitchens/Walls.h"

// The sweets mansion. Its four lines stand side by side on a grid of finger-wide cells, each read downwards: ovens or
// stand, plates, trays. A baking line keeps its batter beside its plates, and a sweets line its third plate beside its
// stand.
namespace brimvalo {

namespace {

using namespace clips;

// The cells across the worktop, a finger wide and a little apart: four for each baking line and two for each sweets
// line. The three cookers of a baking line share the width of its four cells.
constexpr float Cell = 81.5f;
constexpr std::array<float, 12> Column{-470, -387, -304, -221, -129, -46, 46, 129, 221, 304, 387, 470};
constexpr std::array<float, 3> CookerColumn{345.5f - 332 / 3.f, 345.5f, 345.5f + 332 / 3.f};
// The rows of trays and of plates or batter, between the cookers' row and the foot of every screen.
constexpr float TraysY = -266, PlatesY = -182;
// A baking plate shrinks to fit its cell; its tap area is counted before that.
constexpr float BakingPlateScale = 0.8f;

// The trays stand too close for their drawings to decide where they are tapped.
Part TrayAt(std::string name, float x, float y = TraysY) {
    return {.name = name, .sprite = "T10_" + name, .at = {x, y}, .tapArea = Box(Cell, 82)};
}

// A baking plate's area fills its cell, about the plate row whatever the plate's own height.
Rect BakingPlateArea(float y) {
    return Box(Cell / BakingPlateScale, 82 / BakingPlateScale, {0, (PlatesY - y) / BakingPlateScale});
}

Part WaffleIrons() {
    const Pose shut{.offset = {0, -36}};
    const Clip chew = Hold(shut).With(Hop(3, 0.4f).Every(0.4f));
    return {
        .name = "FryPan_1",
        .sprite = "T10_WafOven",
        .row = {{-CookerColumn[2], -100}, {-CookerColumn[1], -100}, {-CookerColumn[0], -100}},
        .tapArea = Box(100, 94, {0, 8}),
        .ring = Vec2{34, 48},
        .parts = {{.name = "OvenFood", .at = {0, -5}},
                  {.sprite = "T10_WafOvenTusks"},
                  {.name = "OvenOpen",
                   .sprite = "T10_WafOvenLid",
                   .at = {0, 36},
                   .states = {{"T10_WafOven_Close", Tween({}, shut, 0.15f, ease::In).After(0.3f).Then(chew)},
                              {"T10_WafOven_Open", Tween(shut, {}, 0.25f, ease::Overshoot)}}}},
    };
}

Part WafflePlates() {
    return {
        .name = "Plates_1",
        .sprite = "T10_WafPlate",
        .row = {{Column[1], -186}, {Column[2], -186}, {Column[3], -186}},
        .scale = BakingPlateScale,
        .tapArea = BakingPlateArea(-186),
        .parts = Stacked({0, 8}, {{"Waf_Food_1", "T10_Waffle"},
                                  {"Waf_Food_2", "T10_WafRedCream"},
                                  {"Waf_Food_3", "T10_WafBlueberry"},
                                  {"Waf_Food_4", "T10_WafBlackCream"},
                                  {"Waf_Food_5", "T10_WafStrawberry"}}),
    };
}

Part Cottages() {
    return {
        .name = "FryPan_2",
        .sprite = "T10_BrdOven",
        .row = {{CookerColumn[0], -96}, {CookerColumn[1], -96}, {CookerColumn[2], -96}},
        .tapArea = Box(100, 94, {0, 4}),
        .ring = Vec2{34, 40},
        .parts = {{.name = "OvenLght", .sprite = "T10_BrdOvenLight", .loop = Glimmer(0.8f, 0.6f)},
                  {.name = "OvenFood", .at = {0, -13}, .states = {{"T10_BrdOvenFood_In", PopIn()}}},
                  {.sprite = "T10_BrdOvenFront"}},
    };
}

Part BaguettePlates() {
    return {
        .name = "Plates_2",
        .sprite = "T10_BrdPlate",
        .row = {{Column[8], -184}, {Column[9], -184}, {Column[10], -184}},
        .scale = BakingPlateScale,
        .tapArea = BakingPlateArea(-184),
        .parts = Stacked({0, 3}, {{"Brd_Food_1", "T10_Baguette"},
                                  {"Brd_Food_2", "T10_BrdPurpleCream"},
                                  {"Brd_Food_3", "T10_BrdCaramel"},
                                  {"Brd_Food_4", "T10_BrdPineapple"},
                                  {"Brd_Food_5", "T10_BrdKiwi"}}),
    };
}

// Two plates under the stand's row, from the outside in, and the third beside the stand.
Part SweetPlates(std::string name, std::string sprite, float outerX, float innerX, Parts layers) {
    return {.name = std::move(name),
            .sprite = std::move(sprite),
            .row = {{outerX, -198}, {innerX, -198}, {outerX, -112}},
            .tapArea = Box(Cell, 82, {0, 16}),
            .parts = Stacked({0, 21}, std::move(layers), 0.88f)};
}

Part CupcakeStand() {
    Part cakes{.name = "CpCake"};
    for (int n = 0; const Vec2 at : {Vec2{-16, 35}, {16, 35}, {-20, -3}, {0, 73}, {20, -3}}) {
        ++n;
        const Clip hop = Hop(6).Then(Squash()).After(0.3f * float(n)).Every(3.5f);
        cakes.parts.push_back(
            Acting({.name = fmt::format("CC_{}", n), .sprite = "T10_Cupcake", .at = at, .scale = 0.5f},
                   fmt::format("T10_RCpCk{}_{}", n <= 2 ? "2" : "", n), hop));
    }
    return {.name = "CupCakeHolder",
            .sprite = "T10_CpCkStand",
            .at = {Column[5], -100},
            .tapArea = Box(Cell, 119, {0, 20.5f}),
            .parts = {cakes}};
}

Part AppleTree() {
    Part apples{.name = "AplCnd"};
    for (int n = 0; const Vec2 hook : {Vec2{-22, 54}, {22, 54}, {-26, 16}, {0, 84}, {26, 16}}) {
        const Part apple{.name = fmt::format("AC_{}", ++n),
                         .at = hook,
                         .parts = {{.sprite = "T10_AppleCandy", .at = {-1, -18}, .scale = 0.52f}}};
        apples.parts.push_back(Acting(apple, fmt::format("T10_RCpCk_{}", n), Swing(6, 2.4f).From(0.5f * float(n))));
    }
    return {.name = "AppleCandyHolder",
            .sprite = "T10_AplCndTree",
            .at = {Column[6], -100},
            .tapArea = Box(Cell, 119, {0, 20.5f}),
            .parts = {apples}};
}

} // namespace

Parts Table10Wall() {
    // The lanterns keep clear of the top panel.
    const float lanternX = GlobalManager::ByAspect(386.f, 515.f, 590.f);
    return {
        {.sprite = "T10_Twinkle", .row = {{-474, 128}, {-412, 84}, {466, 186}, {410, 124}}, .loop = Pulse(0.5f, 1.9f)},
        {.sprite = "T10_FlossGhost",
         .at = {448, 112},
         .loop = Bob({22, 0}, 7).With(Bob({0, 9}, 2.8f)).With(Swing(7, 3.5f))},
        {.sprite = "T10_Lantern", .row = {{-lanternX, 320}, {lanternX, 320}}, .loop = Swing(5, 3.6f)}};
}

void BuildTable10(Scene& scene) {
    const Parts worktop{
        WaffleIrons(),
        WafflePlates(),
        TrayAt("WafBatter", Column[0], PlatesY),
        TrayAt("WafTop_1", Column[0]),
        TrayAt("WafTop_2", Column[1]),
        TrayAt("WafTop_3", Column[2]),
        TrayAt("WafTop_4", Column[3]),

        CupcakeStand(),
        SweetPlates("Plates_3", "T10_CpCkPlate", Column[4], Column[5],
                    {{"CpCk_Food_1", "T10_Cupcake"},
                     {"CpCk_Food_2", "T10_CpCkBrainCream"},
                     {"CpCk_Food_3", "T10_CpCkChocoCream"}}),
        TrayAt("CpCk_Topp_1", Column[4]),
        TrayAt("CpCk_Topp_2", Column[5]),

        AppleTree(),
        SweetPlates("Plates_4", "T10_AplCndPlate", Column[7], Column[6],
                    {{"T10_AplCnd_Food_1", "T10_AppleCandy"},
                     {"T10_AplCnd_Food_2", "T10_AplOrangeCream"},
                     {"T10_AplCnd_Food_3", "T10_AplDarkChoco"}}),
        TrayAt("AplCnd_Topp_1", Column[6]),
        TrayAt("AplCnd_Topp_2", Column[7]),

        Cottages(),
        BaguettePlates(),
        TrayAt("RawBread", Column[11], PlatesY),
        TrayAt("BreadTop_1", Column[8]),
        TrayAt("BreadTop_2", Column[9]),
        TrayAt("BreadTop_3", Column[10]),
        TrayAt("BreadTop_4", Column[11]),
    };
    BuildKitchen(scene, PlayTable_10(), {Table10Wall(), worktop});
}

} // namespace brimvalo
