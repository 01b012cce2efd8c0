#include "core/GlobalManager.h"
#include "kitchens/PlayTables.h"
#include "scenes/Scenes.h"
#include "scenes/kitchens/KitchenRoom.h"
#include "scenes/kitchens/Walls.h"

// The sweets mansion. Its four lines stand side by side, each read downwards: ovens or stand, plates, trays.
namespace brimvalo {

namespace {

using namespace clips;

// The trays stand too close for their drawings to decide where they are tapped.
Part TrayAt(std::string name, float x, float width = 60) {
    return {.name = name, .sprite = "T10_" + name, .at = {x, -265}, .tapArea = Box(width, 80)};
}

Part WaffleIrons() {
    const Pose shut{.offset = {0, -36}};
    const Clip chew = Hold(shut).With(Hop(3, 0.4f).Every(0.4f));
    return {
        .name = "FryPan_1",
        .sprite = "T10_WafOven",
        .row = {{-449, -100}, {-347, -100}, {-245, -100}},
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
        .row = {{-449, -186}, {-347, -186}, {-245, -186}},
        .tapArea = Box(100, 82, {0, 4}),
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
        .row = {{245, -96}, {347, -96}, {449, -96}},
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
        .row = {{245, -184}, {347, -184}, {449, -184}},
        .tapArea = Box(100, 82, {0, 2}),
        .parts = Stacked({0, 3}, {{"Brd_Food_1", "T10_Baguette"},
                                  {"Brd_Food_2", "T10_BrdPurpleCream"},
                                  {"Brd_Food_3", "T10_BrdCaramel"},
                                  {"Brd_Food_4", "T10_BrdPineapple"},
                                  {"Brd_Food_5", "T10_BrdKiwi"}}),
    };
}

Part SweetPlates(std::string name, std::string sprite, float x, Parts layers) {
    return {.name = std::move(name),
            .sprite = std::move(sprite),
            .row = {{x, -198}, {x - 61, -198}, {x + 61, -198}},
            .tapArea = Box(60, 82, {0, 16}),
            .parts = Stacked({0, 21}, std::move(layers), 0.88f)};
}

Part CupcakeStand() {
    Part cakes{.name = "CpCake"};
    for (int n = 0; const Vec2 at : {Vec2{-24, 47}, {24, 47}, {-50, 1}, {0, -1}, {50, 1}}) {
        ++n;
        const Clip hop = Hop(6).Then(Squash()).After(0.3f * float(n)).Every(3.5f);
        cakes.parts.push_back(
            Acting({.name = fmt::format("CC_{}", n), .sprite = "T10_Cupcake", .at = at, .scale = 0.68f},
                   fmt::format("T10_RCpCk{}_{}", n <= 2 ? "2" : "", n), hop));
    }
    return {.name = "CupCakeHolder",
            .sprite = "T10_CpCkStand",
            .at = {-94, -94},
            .tapArea = Box(170, 94, {0, 2}),
            .parts = {cakes}};
}

Part AppleTree() {
    Part apples{.name = "AplCnd"};
    for (int n = 0; const Vec2 hook : {Vec2{-36, 50}, {36, 50}, {-62, 10}, {0, 16}, {62, 10}}) {
        const Part apple{.name = fmt::format("AC_{}", ++n),
                         .at = hook,
                         .parts = {{.sprite = "T10_AppleCandy", .at = {-1, -22}, .scale = 0.68f}}};
        apples.parts.push_back(Acting(apple, fmt::format("T10_RCpCk_{}", n), Swing(6, 2.4f).From(0.5f * float(n))));
    }
    return {.name = "AppleCandyHolder",
            .sprite = "T10_AplCndTree",
            .at = {94, -94},
            .tapArea = Box(170, 94, {0, 2}),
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
        TrayAt("WafBatter", -468, 68),
        TrayAt("WafTop_1", -404, 58),
        TrayAt("WafTop_2", -345, 58),
        TrayAt("WafTop_3", -285),
        TrayAt("WafTop_4", -224),

        CupcakeStand(),
        SweetPlates("Plates_3", "T10_CpCkPlate", -94,
                    {{"CpCk_Food_1", "T10_Cupcake"},
                     {"CpCk_Food_2", "T10_CpCkBrainCream"},
                     {"CpCk_Food_3", "T10_CpCkChocoCream"}}),
        TrayAt("CpCk_Topp_1", -132, 74),
        TrayAt("CpCk_Topp_2", -56, 74),

        AppleTree(),
        SweetPlates("Plates_4", "T10_AplCndPlate", 94,
                    {{"T10_AplCnd_Food_1", "T10_AppleCandy"},
                     {"T10_AplCnd_Food_2", "T10_AplOrangeCream"},
                     {"T10_AplCnd_Food_3", "T10_AplDarkChoco"}}),
        TrayAt("AplCnd_Topp_1", 56, 74),
        TrayAt("AplCnd_Topp_2", 132, 74),

        Cottages(),
        BaguettePlates(),
        TrayAt("RawBread", 226, 68),
        TrayAt("BreadTop_1", 290, 58),
        TrayAt("BreadTop_2", 349, 58),
        TrayAt("BreadTop_3", 409),
        TrayAt("BreadTop_4", 470),
    };
    BuildKitchen(scene, PlayTable_10(), {Table10Wall(), worktop});
}

} // namespace brimvalo
