#include "core/GlobalManager.h"
#include "kitchens/PlayTables.h"
#include "scenes/Scenes.h"
#include "scenes/kitchens/KitchenRoom.h"
#include "scenes/kitchens/Walls.h"

// The sweets mansion. Its four lines stand side by side on a grid of finger-wide cells, each read downwards: ovens or
// stand, plates, trays. A baking line keeps its batter beside its plates, and a sweets line its third plate beside its
// stand. The cupcake stand and the candy tree meet in the middle, the kitchen's centrepiece.
namespace brimvalo {

namespace {

using namespace clips;

// The cells across the worktop, a finger wide and side by side from one edge of every screen to the other: four for
// each baking line and two for each sweets line, whose inner one takes what is left, for its stand or tree. The three
// cookers of a baking line share the width of its four cells.
constexpr float Edge = 512, Cell = 80.5f, StandCell = Edge - 5 * Cell;
constexpr std::array<float, 12> Column = [] {
    std::array<float, 12> column{};
    for (int k = 0; k < 4; ++k)
        column[k] = -Edge + Cell * (float(k) + 0.5f);
    column[4] = column[3] + Cell;
    column[5] = -StandCell / 2;
    for (int k = 0; k < 6; ++k)
        column[11 - k] = -column[k];
    return column;
}();
constexpr float BakingMiddle = Edge - 2 * Cell;
constexpr std::array<float, 3> CookerColumn{BakingMiddle - 4 * Cell / 3, BakingMiddle, BakingMiddle + 4 * Cell / 3};
// The rows of trays and of plates or batter, from the foot of every screen up to the cookers and stands. The stands'
// areas reach into the counter's trim, where the tree's top stands; the sweets themselves keep below it.
constexpr float TraysRow = -310 + Cell / 2, PlatesRow = TraysRow + Cell, StandFoot = PlatesRow + Cell / 2,
                StandTop = -18;
// The trays stand a little above the middle of their cells, clear of the foot of the screen; the batter and the bread
// stand in the plates' row.
constexpr float TraysY = -259, BatterY = -187;
// The mats lie a little inside the outer cells of the baking lines, so that a strip of chocolate shows between them.
constexpr float BakingMatX = 353, MatY = -185;
// The places of the cookers and the trays lie at their feet.
constexpr float CookerPlaceY = -110, TrayPlaceY = -279;
// A baking plate shrinks to fit its cell; its tap area is counted before that. The plates stand a little outwards in
// their cells, so that the one beside the sweets keeps within its mat.
constexpr float BakingPlateScale = 0.8f, BakingPlateAside = 3;
// What the stand and the tree hold, nearly as large as on a plate.
constexpr float GoodsScale = 0.7f;

// The trays stand too close for their drawings to decide where they are tapped. A drawing may stand aside in its cell,
// to keep within its mat.
Part TrayAt(std::string name, float x, float y = TraysY, float row = TraysRow, float aside = 0) {
    return {.name = name, .sprite = "T10_" + name, .at = {x + aside, y}, .tapArea = Box(Cell, Cell, {-aside, row - y})};
}

// A baking plate's area fills its cell, about the plate row whatever the plate's own height, and the plate stands aside
// in it by that much.
Rect BakingPlateArea(float y, float aside) {
    return Box(Cell / BakingPlateScale, Cell / BakingPlateScale, Vec2{-aside, PlatesRow - y} / BakingPlateScale);
}

// A stand or tree fills its cell, from the plates' row up to the trim, whichever way its drawing leans.
Rect StandArea(Vec2 at, float x) {
    return Box(StandCell, StandTop - StandFoot, {x - at.x, (StandTop + StandFoot) / 2 - at.y});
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
        .row = {{Column[1] - BakingPlateAside, -186},
                {Column[2] - BakingPlateAside, -186},
                {Column[3] - BakingPlateAside, -186}},
        .scale = BakingPlateScale,
        .tapArea = BakingPlateArea(-186, -BakingPlateAside),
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
        .row = {{Column[8] + BakingPlateAside, -184},
                {Column[9] + BakingPlateAside, -184},
                {Column[10] + BakingPlateAside, -184}},
        .scale = BakingPlateScale,
        .tapArea = BakingPlateArea(-184, BakingPlateAside),
        .parts = Stacked({0, 3}, {{"Brd_Food_1", "T10_Baguette"},
                                  {"Brd_Food_2", "T10_BrdPurpleCream"},
                                  {"Brd_Food_3", "T10_BrdCaramel"},
                                  {"Brd_Food_4", "T10_BrdPineapple"},
                                  {"Brd_Food_5", "T10_BrdKiwi"}}),
    };
}

// Two plates under the stand's row, from the outside in, and the third beside the stand.
Part SweetPlates(std::string name, std::string sprite, float outerX, float innerX, Parts layers) {
    constexpr float y = -196, besideStand = StandFoot + Cell / 2 - (PlatesRow - y);
    return {.name = std::move(name),
            .sprite = std::move(sprite),
            .row = {{outerX, y}, {innerX, y}, {outerX, besideStand}},
            .tapArea = Box(Cell, Cell, {0, PlatesRow - y}),
            .parts = Stacked({0, 21}, std::move(layers), 0.88f)};
}

// Three cupcakes on the lower tier, the middle one at the back, and two on the upper tier, under the trim. The upper
// tier stands well clear of the cupcakes below, even while they hop.
Part CupcakeStand(float x) {
    const Vec2 at{x, -100};
    constexpr std::array<Vec2, 5> places{
        Vec2{-36.45f, -11.7f}, {36.45f, -11.7f}, {0, -8.7f}, {-19, 51.4f}, {19, 51.4f}};
    Part cakes{.name = "CpCake"};
    for (int n = 1; n <= 5; ++n) {
        const Clip hop = Hop(6).Then(Squash()).After(0.3f * float(n)).Every(3.5f);
        cakes.parts.push_back(
            Acting({.name = fmt::format("CC_{}", n), .sprite = "T10_Cupcake", .at = places[n - 1], .scale = GoodsScale},
                   fmt::format("T10_RCpCk{}_{}", n <= 2 ? "2" : "", n), hop));
    }
    return {.name = "CupCakeHolder",
            .sprite = "T10_CpCkStand",
            .at = at,
            .tapArea = StandArea(at, x),
            .parts = {{.sprite = "T10_CpCkTier", .at = {0, 33}}, cakes}};
}

// One apple from the top of the trunk, two from the upper branches and two from the lower, each clear of the others.
Part AppleTree(float x) {
    const Vec2 at{x, -100};
    Part apples{.name = "AplCnd"};
    for (int n = 0; const Vec2 hook : {Vec2{-35.5f, 56.5f}, {37.5f, 56.5f}, {-18, 7.5f}, {1, 77.5f}, {20, 7.5f}}) {
        const Part apple{.name = fmt::format("AC_{}", ++n),
                         .at = hook,
                         .parts = {{.sprite = "T10_AppleCandy", .at = {-1, -23}, .scale = GoodsScale}}};
        apples.parts.push_back(Acting(apple, fmt::format("T10_RCpCk_{}", n), Swing(6, 2.4f).From(0.5f * float(n))));
    }
    return {.name = "AppleCandyHolder",
            .sprite = "T10_AplCndTree",
            .at = at,
            .tapArea = StandArea(at, x),
            .parts = {apples}};
}

// A place for each station, so that a kitchen with few of them looks laid rather than empty: for each of those parts,
// at each of its places, or at that height.
Part Places(std::string name, std::string sprite, const Parts& stations, std::optional<float> y = {}, float scale = 1) {
    Part places{.name = std::move(name), .sprite = std::move(sprite), .scale = scale};
    for (const Part& station : stations)
        for (const Vec2 at : station.row.empty() ? std::vector{station.at} : station.row)
            places.row.push_back({at.x, y.value_or(at.y)});
    return places;
}

// The mats and the places of the stations on them.
Parts Mats(const Parts& cookers, const Parts& bakingPlates, const Parts& sweetPlates, const Parts& trays) {
    Parts mats = Table10Mats();
    mats.insert(mats.end(), {Places("CookerPlace", "T10_Place", cookers, CookerPlaceY),
                             Places("PlatePlace", "T10_Place", bakingPlates, {}, BakingPlateScale),
                             Places("SweetCoaster", "T10_Coaster", sweetPlates),
                             Places("TrayCoaster", "T10_Coaster", trays, TrayPlaceY)});
    return mats;
}

} // namespace

// One lace mat for each baking line and one for the sweets between them.
Parts Table10Mats() {
    return {{.sprite = "T10_BakingMat", .row = {{-BakingMatX, MatY}, {BakingMatX, MatY}}},
            {.sprite = "T10_SweetsMat", .at = {0, MatY}}};
}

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
    const Parts cookers{WaffleIrons(), Cottages()}, bakingPlates{WafflePlates(), BaguettePlates()};
    const Parts sweetPlates{SweetPlates("Plates_3", "T10_CpCkPlate", Column[4], Column[5],
                                        {{"CpCk_Food_1", "T10_Cupcake"},
                                         {"CpCk_Food_2", "T10_CpCkBrainCream"},
                                         {"CpCk_Food_3", "T10_CpCkChocoCream"}}),
                            SweetPlates("Plates_4", "T10_AplCndPlate", Column[7], Column[6],
                                        {{"T10_AplCnd_Food_1", "T10_AppleCandy"},
                                         {"T10_AplCnd_Food_2", "T10_AplOrangeCream"},
                                         {"T10_AplCnd_Food_3", "T10_AplDarkChoco"}})};
    // The sweets' outer trays stand aside, towards the middle, to keep within the sweets' mat; the pumpkin makes room
    // for the bat's wings.
    const Parts trays{
        TrayAt("WafTop_1", Column[0]),
        TrayAt("WafTop_2", Column[1]),
        TrayAt("WafTop_3", Column[2]),
        TrayAt("WafTop_4", Column[3]),
        TrayAt("CpCk_Topp_1", Column[4], TraysY, TraysRow, 10),
        TrayAt("CpCk_Topp_2", Column[5]),
        TrayAt("AplCnd_Topp_1", Column[6], TraysY, TraysRow, -8),
        TrayAt("AplCnd_Topp_2", Column[7], TraysY, TraysRow, -17),
        TrayAt("BreadTop_1", Column[8]),
        TrayAt("BreadTop_2", Column[9]),
        TrayAt("BreadTop_3", Column[10]),
        TrayAt("BreadTop_4", Column[11]),
    };
    Parts worktop = Mats(cookers, bakingPlates, sweetPlates, trays);
    for (const Parts* parts : {&cookers, &bakingPlates, &sweetPlates, &trays})
        worktop.insert(worktop.end(), parts->begin(), parts->end());
    worktop.insert(worktop.end(),
                   {TrayAt("WafBatter", Column[0], BatterY, PlatesRow),
                    TrayAt("RawBread", Column[11], BatterY, PlatesRow), CupcakeStand(Column[5]), AppleTree(Column[6])});
    BuildKitchen(scene, PlayTable_10(), {Table10Wall(), worktop});
}

} // namespace brimvalo
