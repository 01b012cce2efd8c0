/*
 * Sets out two cooking lines that mirror each other about the middle of the table, then passes
 * them with the wall to BuildKitchen and PlayTable_4(). Columns gives cookers and plates of both
 * lines their places, with Left or Right as the sign, and the topping trays repeat the same x
 * values by hand. The suffix _1 marks the left line's stations and _2 the right line's.
 */
#include "kitchens/PlayTables.h"
#include "scenes/Scenes.h"
#include "scenes/kitchens/KitchenRoom.h"
#include "scenes/kitchens/Walls.h"

// The laboratory: noodles on the left, burgers on the right.
namespace brimvalo {

namespace {

using namespace clips;

// Both lines stand in three columns, numbered from the outside in.
std::vector<Vec2> Columns(float side, float y) {
    // With side -1 this gives -328, -210 and -92, and with 1 the same values positive, so index 0
    // is the outermost column on either side.
    return {{328 * side, y}, {210 * side, y}, {92 * side, y}};
}

// Used as factors, so they must stay at 1 and -1; another size would stretch the columns as well.
constexpr float Left = -1, Right = 1;
// Both are 116 wide for columns 118 apart. Upright they fit as closely: cookers at -100 reach down
// to -139, and plates at -196 reach up to -141.
constexpr Rect CookerArea = Box(116, 90, {0, 6}), PlateArea = Box(116, 82, {0, 14});

// The noodles come between the cooker and its front, so that they appear inside the glass.
// T4_Nood_1 has no sprite here.
Part Beakers() {
    return {
        .name = "FryPan_1",
        .sprite = "T4_NoodCooker",
        .row = Columns(Left, -100),
        .tapArea = CookerArea,
        .ring = Vec2{44, 42},
        .parts = {{.name = "T4_Nood_1", .at = {0, 14}},
                  {.sprite = "T4_NoodCookerFront"},
                  {.sprite = "T4_Fizz", .at = {0, -14}, .loop = Drift({0, 16}, 1.1f)}},
    };
}

Part Slabs() {
    return {
        .name = "FryPan_2",
        .sprite = "T4_TikkiPan",
        .row = Columns(Right, -100),
        .tapArea = CookerArea,
        .ring = Vec2{46, 44},
        .parts = {{.name = "Spark", .sprite = "T4_Spark", .at = {0, 38}, .loop = Glimmer(0.2f, 0.16f)},
                  {.name = "T4_Tikki_1", .at = {0, 5}},
                  Smoke({0, 24})},
    };
}

Part NoodlePlates() {
    Part plates{.name = "Plates_1", .sprite = "T4_NoodPlate", .row = Columns(Left, -196), .tapArea = PlateArea};
    // Counts from 1 to match the sprite names, so T4_NoodPlateItem_1 is child 0.
    for (int layer = 1; layer <= 4; ++layer)
        plates.parts.push_back({.sprite = fmt::format("T4_NoodPlateItem_{}", layer)});
    return plates;
}

// The top of the bun jumps to let a filling in, and comes down on it.
Clip Lift(float from, float to) {
    // The hop lasts as long as the move, 0.25, so the bun lands just as it reaches its new height.
    return Tween({.offset = {0, from}}, {.offset = {0, to}}, 0.25f).With(Hop(22, 0.25f));
}

// The fourth item is the one that moves. It rises from 0 to 9 and then from 9 to 17, so the second
// lift fits only a bun that has made the first; changing the 9 means changing it in both.
Part BurgerPlates() {
    return {
        .name = "Plates_2",
        .sprite = "T4_BurgerPlate",
        .row = Columns(Right, -196),
        .tapArea = PlateArea,
        .parts = {{.sprite = "T4_BPItem_0"},
                  {.sprite = "T4_BPItem_1"},
                  {.sprite = "T4_BPItem_2"},
                  {.sprite = "T4_BPItem_3", .states = {{"T4_BunUp_Tikki", Lift(0, 9)}, {"T4_BunUp_VegC", Lift(9, 17)}}},
                  {.sprite = "T4_BPItem_4"},
                  {.sprite = "T4_BPItem_5"}},
    };
}

} // namespace

// A needle's wide sweep takes 3 and its tremble 0.3, which gives ten shakes to a sweep.
Parts Table4Wall() {
    return {
        {.sprite = "T4_VatBubble", .row = {{-530, 50}, {-446, 60}, {-500, 44}}, .loop = Drift({0, 140}, 3.4f)},
        {.sprite = "T4_Specimen",
         .at = {-486, 130},
         .loop = Bob({0, 9}, 3.6f).With(Swing(4, 5)),
         .parts = {{.sprite = "T4_SpecimenEye", .at = {0, 12}, .loop = Blink(3)}}},
        {.sprite = "T4_Lightning", .at = {530, 192}, .loop = Glimmer(0.3f, 0.23f).With(Glimmer(0.1f, 2.9f))},
        {.sprite = "T4_Needle",
         .row = {{-372, 214}, {376, 200}, {-780, 120}, {780, 120}},
         .loop = Swing(50, 3).With(Swing(7, 0.3f))},
        {.sprite = "T4_Lamp", .row = {{-216, 330}, {216, 330}}, .loop = Swing(3, 4.2f)},
    };
}

void BuildTable4(Scene& scene) {
    // The x passed in must be one of the values from Columns, or the tray no longer stands under
    // its plates.
    const auto topping = [](const std::string& name, float x) {
        return Part{.name = name, .sprite = "T4_" + name, .at = {x, -270}, .tapArea = Box(100, 82, {0, 3})};
    };
    const Parts worktop{
        {.name = "NoodMaker",
         .sprite = "T4_NoodMchn_1",
         .at = {-452, -96},
         .parts = {Acting({.sprite = "T4_NoodMchn_2", .at = {0, -13}}, "T4_NoodReady", Squash(-0.4f, 0.5f))}},
        {"NoodHolder", "T4_NoodHolder", {-452, -250}},
        Beakers(),
        NoodlePlates(),
        topping("WhiteCream", -328),
        topping("SausageTopping", -210),
        topping("EggBowl", -92),
        {"RawTikki", "T4_RawTikki", {452, -108}},
        {"BunPick", "T4_BunPick", {452, -236}},
        Slabs(),
        BurgerPlates(),
        topping("VegCheese", 328),
        topping("RedChillCheese", 210),
        topping("ChocoCream", 92),
    };
    BuildKitchen(scene, PlayTable_4(), {Table4Wall(), worktop});
}

} // namespace brimvalo
