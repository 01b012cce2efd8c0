/*
 * Describes a kitchen as nested Part values and hands it to BuildKitchen along with PlayTable_2().
 * The builders in the unnamed namespace return one machine or one row of stations, and BuildTable2
 * sets their results among the parts it writes out itself. Table2Wall stays outside that
 * namespace, so the backdrop can be built apart from the worktop. The builders share no state, and
 * a call makes fresh parts.
 */
#include "kitchens/PlayTables.h"
#include "scenes/Scenes.h"
#include "scenes/kitchens/KitchenRoom.h"
#include "scenes/kitchens/Walls.h"

// The witch's cottage: stoves on the left, pancakes in the middle, the toad and its juice on the right.
namespace brimvalo {

namespace {

using namespace clips;

// Columns stand 134 apart and rows 118, so tap areas of 126 by 112 leave gaps of 8 and 6; larger
// areas or closer places would overlap. PanCake gets a name and a place here, but no sprite.
Part Stoves() {
    return {
        .name = "FryPan",
        .sprite = "T2_FryPan",
        .row = {{-312, -108}, {-178, -108}, {-312, -226}, {-178, -226}},
        .tapArea = Box(126, 112, {0, 2}),
        .ring = Vec2{48, 40},
        .parts = {{.name = "Flame", .sprite = "T2_StoveFlame", .at = {0, -42}, .loop = Flicker()},
                  {.name = "PanCake", .at = {0, 20}},
                  Smoke({0, 40})},
    };
}

Part PancakePlates() {
    Part plates{.name = "Plates",
                .sprite = "T2_Plate",
                .row = {{2, -94}, {138, -94}, {2, -178}, {138, -178}},
                .tapArea = Box(126, 82, {0, 4})};
    // Layers become children in counting order, from T2_PanCakeInPlate_1 at index 0 to
    // T2_PanCakeInPlate_5 at index 4. They have no names, so their order matters.
    for (int layer = 1; layer <= 5; ++layer)
        plates.parts.push_back({.sprite = fmt::format("T2_PanCakeInPlate_{}", layer)});
    return plates;
}

Part Toad() {
    return {
        .name = "Juicer",
        .sprite = "T2_Juicer",
        // Low enough that the first seat's order bubble, overshooting as it opens, keeps clear of its bowl.
        .at = {392, -127},
        .ring = Vec2{58, 62},
        .states = {{"isFilling", Squash(0.04f, 0.3f).Every(0.3f)}},
        .parts = {{"Juice", "T2_JMchn_BowlM2", {0, 56}}, {.sprite = "T2_JuicerEyes", .at = {0, 7}, .loop = Blink(4)}},
    };
}

} // namespace

// The firefly's sideways bob takes 6 and its upright one 2.3, so the two fall into step again only
// after 138 and the flight hardly seems to repeat.
Parts Table2Wall() {
    return {
        {.sprite = "T2_CatTail", .at = {-432, 40}, .loop = Swing(14, 2.8f)},
        {.sprite = "T2_Cat", .at = {-446, 36}, .parts = {{.sprite = "T2_CatEyes", .at = {0, 65}, .loop = Blink(3.3f)}}},
        // What hangs from the beam keeps clear of the shelves, and the lanterns of the top panel.
        {.sprite = "T2_Sage", .row = {{-560, 290}, {296, 290}, {780, 290}}, .loop = Swing(4, 3.6f)},
        {.sprite = "T2_Lavender", .row = {{-420, 290}, {156, 290}, {-780, 290}}, .loop = Swing(5, 3.1f)},
        {.sprite = "T2_Lantern", .row = {{-216, 290}, {226, 290}}, .loop = Swing(3, 4)},
        {.sprite = "T2_Firefly",
         .row = {{-500, 150}, {440, 60}, {-590, 80}},
         .loop = Bob({30, 0}, 6).With(Bob({0, 16}, 2.3f)).With(Glimmer(0.2f, 1.7f))},
    };
}

void BuildTable2(Scene& scene) {
    // Shared by four jars standing 86 apart, which leaves 2 between areas 84 wide.
    const Rect jar = Box(84, 82, {0, -1});
    const Parts worktop{
        {.name = "BatterBowl",
         .sprite = "T2_BatterBowl",
         .at = {-450, -190},
         .parts = {{.sprite = "T2_BatterSpoon", .at = {4, 24}, .loop = Bob({9, 0}, 1.6f).With(Swing(-8, 1.6f))}}},
        Stoves(),
        PancakePlates(),
        {.name = "PurpleCream", .sprite = "T2_PurpleCream", .at = {-60, -258}, .tapArea = jar},
        {.name = "Topping_1", .sprite = "T2_Topping_1", .at = {26, -258}, .tapArea = jar},
        {.name = "HoneyCream", .sprite = "T2_HoneyCream", .at = {112, -258}, .tapArea = jar},
        {.name = "Topping_2", .sprite = "T2_Topping_2", .at = {198, -258}, .tapArea = jar},
        Toad(),
        {.name = "JuiceCups",
         .sprite = "T2_JuiceCup",
         .row = {{386, -242}, {302, -224}, {470, -224}},
         .tapArea = Box(82, 88, {0, 4})},
    };
    BuildKitchen(scene, PlayTable_2(), {Table2Wall(), worktop});
}

} // namespace brimvalo
