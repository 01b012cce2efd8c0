/*
 * Builds a hall with two mirrored oven lines and a soup wok between them, and passes wall and
 * worktop to BuildKitchen with PlayTable_6(). Ovens, plates and trays are numbered from the
 * outside in on both sides, so equal indices face each other. TrayAt and Flames are the shared
 * builders, and Flames serves the wall's chandeliers as well as the worktop's candelabra. The
 * chandeliers are the one thing placed by screen shape, through GlobalManager::ByAspect, and that
 * choice is made when the wall is built.
 */
#include "core/GlobalManager.h"
#include "kitchens/PlayTables.h"
#include "scenes/Scenes.h"
#include "scenes/kitchens/KitchenRoom.h"
#include "scenes/kitchens/Walls.h"

// The castle hall: garlic bread on the left, pizza on the right, and the soup wok on its slab between them.
namespace brimvalo {

namespace {

using namespace clips;

Part Gatehouses() {
    // The gate is drawn up by squeezing its height to 0.15; its resting pose is fully down. So
    // T6_GB_ODoorOpen lowers it, after a wait of 0.2, and T6_GB_ODoorIdle raises it.
    const Pose raised{.scale = {1, 0.15f}};
    return {
        .name = "FryPan_1",
        .sprite = "T6_GBOven",
        .row = {{-440, -92}, {-315, -92}, {-190, -92}},
        .tapArea = Box(122, 94),
        .ring = Vec2{44, 38},
        .parts = {{.name = "GB_OvenFood", .at = {0, -12}},
                  {.name = "GB_OvenDoorC",
                   .sprite = "T6_GBPortcullis",
                   .at = {0, 18},
                   .states = {{"T6_GB_ODoorOpen", Tween(raised, {}, 0.2f, ease::In).After(0.2f)},
                              {"T6_GB_ODoorIdle", Tween({}, raised, 0.25f)}}},
                  {"GB_OvenLock", "T6_GBOvenLock"},
                  {.sprite = "T6_GBOvenFront"}},
    };
}

// Stacked gives the whole pile one place, so the toppings stay lined up with the bread. The
// numbers in the names skip 2 and 4 and can't be used as positions in the list.
Part BreadPlates() {
    return {
        .name = "Plates_1",
        .sprite = "T6_GBPlate",
        .row = {{-440, -184}, {-315, -184}, {-190, -184}},
        .tapArea = Box(122, 82, {0, 2}),
        .parts = Stacked({0, 5}, {{"Bread", "T6_GarlicBread"},
                                  {"GB_Item_1", "T6_GBChili"},
                                  {"GB_Item_3", "T6_GBCapsicum"},
                                  {"GB_Item_5", "T6_GBCorn"},
                                  {"GB_Item_6", "T6_GBCapsicumCorn"}}),
    };
}

// Mirrors Gatehouses: same height, tap area and ring, with x of the opposite sign. Cheese and
// basil are children of OvenItem_1 and move with it.
Part Dragons() {
    return {
        .name = "FryPan_2",
        .sprite = "T6_PizOven",
        .row = {{440, -92}, {315, -92}, {190, -92}},
        .tapArea = Box(122, 94),
        .ring = Vec2{44, 38},
        .parts = {{.sprite = "T6_PizOvenFire", .at = {0, -16}, .loop = Flicker()},
                  {.name = "OvenItem_1",
                   .at = {0, -19},
                   .parts = {{"OvenItem_2", "T6_PizRawCheese"}, {"OvenItem_3", "T6_PizRawBasil"}}},
                  {.sprite = "T6_PizOvenFront"}},
    };
}

Part PizzaPlates() {
    return {
        .name = "Plates_2",
        .sprite = "T6_PizPlate",
        .row = {{440, -184}, {315, -184}, {190, -184}},
        .tapArea = Box(122, 82, {0, 2}),
        .parts = Stacked({0, 6}, {{"Pizza", "T6_Pizza"},
                                  {"PizzaItem_1", "T6_PizBlackOlive"},
                                  {"PizzaItem_2", "T6_PizGreenOlive"},
                                  {"PizzaItem_3", "T6_PizPepperoni"},
                                  {"PizzaItem_6", "T6_PizBothOlives"}}),
    };
}

Part Wok() {
    // The sideways bob takes twice the period of the upright one, so an eye rises and sinks twice
    // on each trip across. The three eyes get 2.3, 1.9 and 1.6 to keep them from moving in step.
    const auto floating = [](float period) { return Bob({7, 0}, 2 * period).With(Bob({0, 2}, period)); };
    // Played forwards and then reversed it takes 3.2 and ends at the scale it began with, 0.7.
    // Every(3.2f) below depends on that sum: a new duration here needs twice its value there.
    const Clip drip = Tween({.scale = {1, 0.7f}}, {.scale = {1, 1.15f}}, 1.6f, ease::Smooth);
    // The spoon's upright bob is shifted by 0.45, a quarter of its period of 1.8. That turns two
    // straight movements into an oval, and the spoon stirs.
    return {
        .name = "SoupBowl",
        .sprite = "T6_Hearth",
        .at = {0, -108},
        .tapArea = Box(200, 150, {0, -14}),
        .ring = Vec2{-74, 48},
        .parts = {{.sprite = "T6_Wok"},
                  {.sprite = "T6_WokFire", .at = {0, -64}, .loop = Flicker()},
                  {.name = "BowlM",
                   .sprite = "T6_WokSoup",
                   .at = {0, 14},
                   .parts = {Acting({"Eye_2", "T6_WokEye2", {-4, 12}}, "T6_SoupBowlEyeAnim2", floating(2.3f)),
                             Acting({"Eye_1", "T6_WokEye1", {-34, 6}}, "T6_SoupBowlEyeAnim", floating(1.9f)),
                             Acting({"Eye_3", "T6_WokEye3", {6, -5}}, "T6_SoupBowlEyeAnim3", floating(1.6f))}},
                  Acting({"SoupOut", "T6_WokOverflow", {-28, 0}}, "T6_SoupOutAnim",
                         drip.Then(drip.Reversed()).Every(3.2f)),
                  Acting({.name = "SoupSpoon", .sprite = "T6_WokSpoon", .at = {38, 16}, .rotation = -16},
                         "T6_SoupSpoonAnim",
                         Bob({9, 0}, 1.8f).With(Bob({0, 4}, 1.8f).From(0.45f)).With(Swing(8, 1.8f))),
                  Steam({0, 30}, Rgb(0xc9f76a))},
    };
}

// The trays' drawings are too small or too close to decide where they are tapped.
Part TrayAt(std::string name, float x, float width = 82) {
    // The default width of 82 suits trays 84 apart. The end trays pass 120: at -440 that one
    // reaches to -380, and its neighbour at -336 starts at -377.
    return {.name = name, .sprite = "T6_" + name, .at = {x, -266}, .tapArea = Box(width, 82)};
}

// One flame for each wick, placed relative to whatever holds the part, so flames under a
// chandelier swing with it.
Part Flames(std::vector<Vec2> wicks) {
    return {.sprite = "T6_CandleFlame", .row = std::move(wicks), .loop = Flicker()};
}

} // namespace

Parts Table6Wall() {
    // On the lower screens the top panel would cover the chandeliers, so they hang further out.
    const Vec2 hook = GlobalManager::ByAspect(Vec2{408, 350}, Vec2{560, 322}, Vec2{560, 322});
    // The row mirrors hook, so the pair stays even on any screen: {408, 350} also gives {-408,
    // 350}.
    return {{.sprite = "T6_Helmet", .at = {-440, 90}, .loop = Hop(9).With(Wobble(9, 0.9f)).After(4).Every(6)},
            {.sprite = "T6_PortraitPupils", .at = {442, 130}, .loop = Bob({3.5f, 0}, 5)},
            {.sprite = "T6_Chandelier",
             .row = {{-hook.x, hook.y}, hook},
             .loop = Swing(2.5f, 4.5f),
             .parts = {Flames({{-46, -90}, {-16, -94}, {16, -94}, {46, -90}})}}};
}

void BuildTable6(Scene& scene) {
    // The soup places start in the middle and then go left and right, so index 0 is the centre
    // one. At 83 apart and 82 wide they leave a gap of 1, the tightest in this row.
    const Parts worktop{
        {.name = "Candelabra",
         .row = {{-606, -109}, {606, -109}, {-770, -109}, {770, -109}},
         .parts = {Flames({{-28, -12}, {0, 0}, {28, -12}})}},
        Gatehouses(),
        BreadPlates(),
        TrayAt("GBRaw", -440, 120),
        TrayAt("RChily", -336),
        TrayAt("CapsicumOlive", -252),
        TrayAt("BabyCorn", -168),
        Wok(),
        {.name = "ServeSoup",
         .sprite = "T6_Soup",
         .row = {{0, -258}, {-83, -258}, {83, -258}},
         .tapArea = Box(82, 88),
         .states = {{"T6_SoupIn_{n}", PopIn()}}},
        Dragons(),
        PizzaPlates(),
        TrayAt("PizTray", 440, 120),
        TrayAt("BlackOlive", 336),
        TrayAt("GreenOlive", 252),
        TrayAt("PeproniPlate", 168),
    };
    BuildKitchen(scene, PlayTable_6(), {Table6Wall(), worktop});
}

} // namespace brimvalo
