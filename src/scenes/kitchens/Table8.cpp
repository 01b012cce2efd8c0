/*
 * Describes one kitchen as nested Part values and hands them over to be built. Small functions
 * return one station each, and a station that stands in several places is a single Part with a row
 * of places. BuildTable8 collects the worktop's parts in a list and passes it to BuildKitchen
 * together with the wall's list and the table's play data. The places and tap areas are fitted to
 * each other, so moving or widening one station means checking its neighbours.
 */
#include "kitchens/PlayTables.h"
#include "scenes/Scenes.h"
#include "scenes/kitchens/KitchenRoom.h"
#include "scenes/kitchens/Walls.h"

// The tomb: soup on the left, mummy jalapenos in the middle, crabs on the right.
namespace brimvalo {

namespace {

using namespace clips;

// The rows of plates and of trays share the worktop's foot, each a finger high.
constexpr float TraysY = -266;
// The heights fit with small gaps: around their places, trays take taps from -308 to -226, plates
// from -223 to -142, and the ovens and fryers above them from -140 to -46.
constexpr Rect PlateArea = Box(124, 81, {0, 5.5f}), TrayArea = Box(82, 82, {0, -1});

// The name also picks the sprite, so "MJ_Top_1" draws "T8_MJ_Top_1". Trays stand 84 apart and are
// 82 wide, which leaves 2 between their tap areas.
Part TrayAt(std::string name, float x) {
    return {.name = name, .sprite = "T8_" + name, .at = {x, TraysY}, .tapArea = TrayArea};
}

// The ovens stand 128 apart with tap areas 126 wide, and each has its plate straight below it at
// the same x.
Part Pyramids() {
    return {
        .name = "FryPan_1",
        .sprite = "T8_Oven",
        .row = {{-211, -94}, {-83, -94}, {45, -94}},
        .tapArea = Box(126, 94, {0, 1}),
        .ring = Vec2{42, 30},
        .parts = {{.name = "T8_MJ_Cook_1", .at = {0, -17}, .states = {{"T8_MJ_OvenFood_In", PopIn()}}},
                  {.sprite = "T8_OvenFront"},
                  {.sprite = "T8_OvenCapstone", .at = {0, 34}, .loop = Bob({0, 2.5f}, 2.4f)}},
    };
}

Part JalapenoPlates() {
    return {
        .name = "Plates_1",
        .sprite = "T8_MJPlate",
        .row = {{-211, -188}, {-83, -188}, {45, -188}},
        .tapArea = PlateArea,
        .parts = Stacked({0, 8}, {{"T8_MJ_Food_1", "T8_Jalapeno"},
                                  {"T8_MJ_Food_2", "T8_MJRedDip"},
                                  {"T8_MJ_Food_3", "T8_MJOrangeDip"},
                                  {"T8_MJ_Food_4", "T8_MJGreenApple"}}),
    };
}

Part JalapenoTray() {
    Part sleepers{.name = "MJTop_3"};
    // The number goes up before it is used, so names and states run from 1 to 6. Each sleeper also
    // starts 0.37 further into its swing of 2.2 than the one before, so that they don't rock in
    // step.
    for (int n = 0; const Vec2 at : {Vec2{-27, 0}, {9, 0}, {45, 0}, {-45, -8}, {-9, -8}, {27, -8}}) {
        ++n;
        sleepers.parts.push_back(Acting({fmt::format("Table_8_MJ_{}", n), "T8_RawMJ", at},
                                        fmt::format("T8_RMJ_Anim_{}", n), Swing(7, 2.2f).From(0.37f * float(n))));
    }
    // This tray is wider than the others: its tap area runs from -266 to -140, just short of the
    // first topping tray, which begins at -139.
    return {.name = "Raw_MJ",
            .sprite = "T8_RawMJBack",
            .at = {-203, TraysY},
            .tapArea = Box(126, 82, TrayArea.Centre()),
            .parts = {sleepers, {.sprite = "T8_RawMJFront"}}};
}

// A fryer's own sprite is the lid that locks it, so all its parts lie behind it.
Part Fryers() {
    // The food drops in once and then bobs and swings. The period sets both paces: 0.7 gives a
    // swing of 1.19, and 0.3 one of 0.51.
    const auto frying = [](float period) {
        return Drop(30, 0.28f).Then(Bob({0, 2}, period).With(Swing(4, 1.7f * period)));
    };
    return {
        .name = "FryPan_2",
        .sprite = "T8_FryerLocked",
        .row = {{185, -92}, {312, -92}, {439, -92}},
        .depth = 1,
        .tapArea = Box(124, 94, {0, -1}),
        .ring = Vec2{46, 32},
        .parts = {{.sprite = "T8_Fryer", .depth = -1},
                  {.name = "T8_Crab_Cook_1",
                   .at = {0, 8},
                   .depth = -1,
                   .states = {{"T8_CrabCook_Fry_1", frying(0.7f)},
                              {"T8_CrabCook_Fry_2", frying(0.5f)},
                              {"T8_CrabCook_Fry_3", frying(0.3f)}}},
                  {.sprite = "T8_FryerBubbles", .depth = -1, .loop = Drift({0, 4}, 0.9f)},
                  {.sprite = "T8_FryerFront", .depth = -1}},
    };
}

// These stand 127 apart, under the fryers, so the shared plate area of 124 leaves 3 between them.
Part CrabPlates() {
    return {
        .name = "Plates_2",
        .sprite = "T8_CrabPlate",
        .row = {{185, -188}, {312, -188}, {439, -188}},
        .tapArea = PlateArea,
        .parts = Stacked({0, 6}, {{"T8_Crab_Food_1", "T8_Crab"},
                                  {"T8_Crab_Food_2", "T8_CrabBlueCream"},
                                  {"T8_Crab_Food_3", "T8_CrabAsparagus"},
                                  {"T8_Crab_Food_4", "T8_CrabShell"}}),
    };
}

Part Wok() {
    return {
        .name = "SoupBowl",
        .sprite = "T8_Wok",
        .at = {-395, -116},
        .tapArea = Box(170, 146, {0, -4}),
        .ring = Vec2{68, 50},
        .parts = {{.sprite = "T8_WokFire", .at = {0, -74}, .loop = Flicker()},
                  {.sprite = "T8_WokCobra", .at = {0, 17}, .loop = Swing(7, 2.6f)},
                  {.sprite = "T8_WokBubble", .row = {{-42, 16}, {38, 14}}, .loop = Drift({0, 30}, 1.9f)}},
    };
}

Clip Pumping() {
    // Down and up take 0.7 of each 1.4, so a pump rests for half its cycle. The second pump on the
    // worktop starts 0.7 in, and the two therefore take turns.
    const Clip push = Tween({}, {.scale = {1.1f, 0.78f}}, 0.35f, ease::Smooth);
    return push.Then(push.Reversed()).Every(1.4f);
}

Part Shrine() {
    Part shrine{.name = "MJTop_2", .at = {448, 24}};
    for (int n = 0; const Vec2 at : {Vec2{-32, 0}, {-16, 66}, {0, 0}, {16, 66}, {32, 0}}) {
        // The number is raised here, and the figure below reuses it, so this statement must stay
        // first for eyes and figure to share a number. The eyes all have the same name and differ
        // in their state.
        const Part eyes =
            Acting({"Table_8_19", "T8_FigureEyes", {0, 30}}, fmt::format("T8_MJ_T3_Eye_{}", ++n), Blink(3));
        shrine.parts.push_back(
            {.name = fmt::format("T8_MJT_3_{}", n), .sprite = "T8_Figure", .at = at, .parts = {eyes}});
    }
    return shrine;
}

} // namespace

Parts Table8Wall() {
    // The lid waits 3, opens in 0.9, stays open for 2.5 and closes in 0.9. That makes 7.3 of the 9
    // in a round, so it is shut for 4.7 between two peeks.
    const Clip peek = Tween({}, {.offset = {-16, 0}, .rotation = 7}, 0.9f, ease::Smooth);
    return {
        {.sprite = "T8_CasketLid", .at = {-440, 0}, .loop = peek.Then(peek.Reversed().After(2.5f)).After(3).Every(9)},
        {.sprite = "T8_TorchFlame",
         .row = {{-546, 152}, {448, 194}, {546, 152}, {-760, 152}, {760, 152}},
         .loop = Flicker()},
        {.name = "MJTop", .sprite = "T8_GoldFigure", .row = {{404, 176}, {492, 176}}},
        Shrine()};
}

void BuildTable8(Scene& scene) {
    // The bowls' row begins with the middle one, at -389.5, then goes left and right. Their tap
    // areas are 81 wide on steps of 82. On the other side, the last jalapeno tray ends at 111 and
    // the raw crabs begin at 125.
    const Parts worktop{
        {.sprite = "T8_Beetle", .at = {574, -86}, .loop = Drift({90, 0}, 9).With(Swing(6, 0.3f))},
        Wok(),
        Acting({"TableObj_0", "T8_Pump", {-474, -194}}, "T8_BGPump_1", Pumping()),
        Acting({.name = "TableObj_1", .sprite = "T8_Pump", .at = {-316, -194}, .flipped = true}, "T8_BGPump_2",
               Pumping().From(0.7f)),
        {.name = "ServeSoup",
         .sprite = "T8_Soup",
         .row = {{-389.5f, -260}, {-471.5f, -260}, {-307.5f, -260}},
         .tapArea = Box(81, 82, {0, -6})},
        Pyramids(),
        JalapenoPlates(),
        JalapenoTray(),
        TrayAt("MJ_Top_1", -98),
        TrayAt("MJ_Top_2", -14),
        TrayAt("MJ_Top_3", 70),
        Fryers(),
        CrabPlates(),
        {.name = "Raw_Crab", .sprite = "T8_RawCrab", .at = {190, TraysY}, .tapArea = Box(130, 82, TrayArea.Centre())},
        TrayAt("Crab_Top_1", 298),
        TrayAt("Crab_Top_2", 382),
        TrayAt("Crab_Top_3", 466),
    };
    BuildKitchen(scene, PlayTable_8(), {Table8Wall(), worktop});
}

} // namespace brimvalo
