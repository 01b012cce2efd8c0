#include "kitchens/PlayTables.h"
#include "scenes/Scenes.h"
#include "scenes/kitchens/KitchenRoom.h"
#include "scenes/kitchens/Walls.h"

// The night carnival: marshmallows and pies on the left, cookies and juice on the right.
namespace brimvalo {

namespace {

using namespace clips;

// Each side's cookers stand a hand apart, so that their rings stay clear of the next one. The machines stand in the
// outer corners, low enough that the customers' faces pass over them, and the first two of a machine's holders wait at
// its foot, far enough below it that what it makes stays in sight, so that a kitchen not fully upgraded keeps both
// sides alike. The grill's third marshmallow waits beside it, on the counter's edge, where no order bubble hangs; the
// third glass waits in the corner of the trays' row, which draws its cookie trays a little closer together for it.
const std::vector<Vec2> FryerPlaces{{284, -86}, {172, -86}, {60, -86}};
const std::vector<Vec2> PlatePlaces{{284, -172}, {172, -172}, {60, -172}};
constexpr Rect CookerArea = Box(112, 86, {0, -2}), PlateArea = Box(112, 84, {0, -1});
constexpr Rect HolderArea = Box(81, 84, {0, 24});
constexpr float MachineColumn = 430, HoldersRow = -195;
const std::vector<Vec2> MallowPlaces{{-389, HoldersRow}, {-471, HoldersRow}, {-305, -15}};
const std::vector<Vec2> GlassPlaces{{389, HoldersRow}, {471, HoldersRow}, {471.5f, -282}};

std::vector<Vec2> Mirrored(std::vector<Vec2> places) {
    for (Vec2& at : places)
        at.x = -at.x;
    return places;
}

Parts Layers(std::initializer_list<std::string> names) {
    Parts layers;
    for (const std::string& name : names)
        layers.push_back({name, "T9_" + name});
    return layers;
}

Part BigTops() {
    return {
        .name = "POvens",
        .sprite = "T9_Oven",
        .row = Mirrored(FryerPlaces),
        .tapArea = CookerArea,
        .ring = Vec2{32, 44},
        .parts = {Acting({.name = "OCupcake", .at = {0, -16}}, "T9_OCupcakeIn", PopIn()),
                  {.sprite = "T9_OvenFront"},
                  Acting({"OLight", "T9_OvenL1", {0, 48}}, "T9_OLightUse", Pulse(0.2f, 0.5f))},
    };
}

// A fryer's own sprite is its cookie, so the dodgem around it stands apart.
Part Cookies() {
    return {
        .name = "FCookies",
        .at = {0, 8},
        .row = FryerPlaces,
        .tapArea = Box(112, 86, {0, -10}),
        .ring = Vec2{38, 30},
        .states = {{"T9_FCookie{n}In", Drop().Then(Bob({0, 2}, 0.5f).With(Swing(5, 0.9f)))}},
    };
}

Part Stick(const char* name, float x) {
    return Acting({name, "T9_GrillStick", {x, -6}}, "T9_GMarshmallo1Sp1", Swing(x / 2, 0.7f));
}

Part Glass(Vec2 at = {}, float scale = 1) {
    return {.name = "Glass",
            .sprite = "T9_Glass",
            .at = at,
            .scale = scale,
            .parts = {Acting({"Layer_0", "T9_GlassJuice"}, "T9_JGlassEFill", FadeIn(0.45f)),
                      {"Layer_1", "T9_GlassStraw"},
                      {"Layer_2", "T9_GlassParasol"}}};
}

Part Elephant() {
    const Clip flap = Swing(6, 1.8f);
    const Parts head{{.sprite = "T9_JuiceEar", .at = {28, 2}, .depth = -1, .loop = flap},
                     {.sprite = "T9_JuiceEar", .at = {-28, 2}, .flipped = true, .depth = -1, .loop = flap}};
    return {
        .name = "JMachine",
        .sprite = "T9_JuiceStand",
        // A little outwards, so that its ears keep clear of the nearest order bubble.
        .at = {MachineColumn + 10, -56},
        .depth = -2,
        .ring = Vec2{-62, -40},
        .parts = {{.name = "Top",
                   .at = {0, 46},
                   .depth = 1,
                   .parts = {{.name = "Body",
                              .sprite = "T9_JuiceHead",
                              .states = {{"T9_JuiceMUse", Swing(4, 0.4f)}},
                              .parts = head}}},
                  {.name = "Spout", .parts = {Glass({0, -44}, 0.66f)}}},
    };
}

} // namespace

Parts Table9Wall() {
    const std::vector<Vec2> swags{{-562, 273}, {-337, 270}, {-112, 270}, {112, 270},
                                  {337, 270},  {562, 273},  {-787, 273}, {787, 273}};
    return {
        {.sprite = "T9_Wheel", .at = {-470, 128}, .loop = Spin(40)},
        {.sprite = "T9_Balloons", .at = {610, -10}, .loop = Swing(6, 3.4f)},
        {.sprite = "T9_BulbsWarm", .row = swags, .loop = Glimmer(0.45f, 1.4f)},
        {.sprite = "T9_BulbsCool", .row = swags, .loop = Glimmer(0.45f, 1.4f).From(0.7f)},
    };
}

void BuildTable9(Scene& scene) {
    // A tray is tapped over its cell, and its drawing may stand aside in it.
    const auto tray = [](const std::string& name, float x, float width = 82, float aside = 0) {
        return Part{
            .name = name, .sprite = "T9_" + name, .at = {x + aside, -256}, .tapArea = Box(width, 82, {-aside, 0})};
    };
    const Parts worktop{
        {.name = "MGrill",
         .sprite = "T9_MGrill1",
         .at = {-MachineColumn, -50},
         .ring = Vec2{56, 10},
         .parts = {InRow(Bubbles("Sparks", {}, Rgb(0xffa63d), 24), {{-24, 4}, {24, 4}}), Stick("Stick1", -19),
                   Stick("Stick2", 19), Smoke({0, 50})}},
        {.name = "MPlates",
         .sprite = "T9_MallowStand",
         .row = MallowPlaces,
         .tapArea = HolderArea,
         .parts = Layers({"Marshmallow"})},
        BigTops(),
        {.name = "PPlates",
         .sprite = "T9_PiePlate",
         .row = Mirrored(PlatePlaces),
         .tapArea = PlateArea,
         .parts = Layers({"Pie", "PieRCream", "PiePCream", "PieGHand", "PieSkull"})},
        tray("TPieDough", -440, 110),
        tray("TRCream", -342),
        tray("TGHands", -258),
        tray("TPCream", -174),
        tray("TSkulls", -90),
        {"Dustbin", "T9_Dustbin", {0, -256}},
        {.sprite = "T9_Fryer", .row = FryerPlaces},
        Cookies(),
        {.sprite = "T9_FryerFront", .row = FryerPlaces},
        {.name = "FLocks", .sprite = "T9_FryerLock", .row = FryerPlaces},
        {.name = "CPlates",
         .sprite = "T9_CookiePlate",
         .row = PlatePlaces,
         .tapArea = PlateArea,
         .parts = Layers({"PCookie", "PGCream", "PWCream", "POctopus", "PBat"})},
        tray("TCookies", 391, 80, 2),
        tray("TWCream", 311, 80, -2),
        tray("TBat", 231, 80, 2),
        tray("TGCream", 151, 80, 4),
        tray("TOctopus", 71, 80, 11),
        Elephant(),
        {.name = "JGlasses", .sprite = "T9_Coaster", .row = GlassPlaces, .tapArea = HolderArea, .parts = {Glass()}},
    };
    BuildKitchen(scene, PlayTable_9(), {Table9Wall(), worktop});
}

} // namespace brimvalo
