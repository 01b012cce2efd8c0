/*
 * Lays out pasta on the left, hot dogs in the middle and sushi on the right, and gives them with
 * the wall to BuildKitchen and PlayTable_7(). Each cooking row has its plates straight below it at
 * the same x values, and TrayAt fills the lowest row with ingredients. The sushi maker is a single
 * machine whose hat and sushi move on clips cut to the same timing. Gaps between tap areas are as
 * small as 1, so sizes and places have to change together.
 */
#include "kitchens/PlayTables.h"
#include "scenes/Scenes.h"
#include "scenes/kitchens/KitchenRoom.h"
#include "scenes/kitchens/Walls.h"

namespace brimvalo {

namespace {

using namespace clips;

Part DivingHelmets() {
    // The lid swings to 78 degrees and back. Both clips take 0.2 and use this one pose, so closing
    // starts where opening stopped, apart from the slight swing added while it opens.
    const Pose open{.rotation = 78};
    return {
        .name = "SCookers",
        .sprite = "T7_PCooker",
        .row = {{-448, -102}, {-338, -102}, {-228, -102}},
        .tapArea = Box(106, 94, {0, 8}),
        .ring = Vec2{42, 38},
        .parts = {{.name = "PCookerW", .sprite = "T7_PCookerW", .states = {{"T7_PCookerWIn", FadeIn()}}},
                  {.name = "PCookerT",
                   .sprite = "T7_PCookerT",
                   .at = {-29, 23},
                   .states = {{"T7_PCookerTIn", Tween({}, open, 0.2f).With(Swing(4, 0.5f))},
                              {"T7_PCookerT", Tween(open, {}, 0.2f, ease::In)}}},
                  {.name = "PCookerP", .at = {0, 21}},
                  Bubbles("PBubble", {0, 28}, Rgb(0xbff0ff))},
    };
}

// The four layers are given the same place, so their pictures must be drawn to fit over one
// another. A change of height has to be made in all four.
Part ShellPlates() {
    return {
        .name = "PPlates",
        .sprite = "T7_PPlate",
        .row = {{-448, -198}, {-338, -198}, {-228, -198}},
        .tapArea = Box(106, 84, {0, 14}),
        .parts = {{"PPPasta", "T7_PPPasta", {0, 7}},
                  {"PPCheese", "T7_PPCheese", {0, 7}},
                  {"PPCream", "T7_PPCream", {0, 7}},
                  {"PPSmileys", "T7_PPSmileys", {0, 7}}},
    };
}

// Columns 126 apart with areas 122 wide leave 4. The sausage has no sprite here; it drops in for
// 0.28 and then sways.
Part WheelPans() {
    return {
        .name = "SPans",
        .sprite = "T7_SPan",
        .row = {{-84, -100}, {42, -100}, {168, -100}},
        .tapArea = Box(122, 92, {0, 6}),
        .ring = Vec2{44, 34},
        .parts = {{.name = "SPanOil", .sprite = "T7_SPanOil", .states = {{"T7_SPanOilIn", PopIn()}}},
                  {.name = "SPanSausage",
                   .at = {0, 4},
                   .states = {{"T7_SPanSausageIn", Drop(30, 0.28f).Then(Swing(4, 0.7f))}}},
                  Bubbles("BubblePar", {0, -4}, Rgb(0xffe98a), 60),
                  Smoke({0, 20})},
    };
}

Part Lifebuoys() {
    // Shared by all six layers, so the hot dog keeps its shape when its height on the plate is
    // changed. The upper bun follows the sausage and comes before the toppings, which therefore
    // lie on it.
    const Vec2 afloat{0, 11};
    return {
        .name = "HDPlates",
        .sprite = "T7_HDPlate",
        .row = {{-84, -198}, {42, -198}, {168, -198}},
        .tapArea = Box(122, 84, {0, 14}),
        .parts = {{"HDBun1", "T7_HDBun1", afloat},
                  {"HDSausage", "T7_HDSausage", afloat},
                  {.name = "HDBun2",
                   .sprite = "T7_HDBun2",
                   .at = afloat,
                   .states = {{"T7_HDBun2S", Wobble(5).After(0.15f)}, {"T7_HDBun2C", Wobble(4)}}},
                  {"HDCheese", "T7_HDCheese", afloat},
                  {"HDKetchup", "T7_HDKetchup", afloat},
                  {"HDOlives", "T7_HDOlives", afloat}},
    };
}

// He doffs his hat to let the sushi out, and wears it askew until he is at work again.
Part CaptainPumpkin() {
    // The hat's clips link up through askew: T7_PumpkinTO ends in it and T7_PumpkinTC starts from
    // it, so the hat goes straight only when the second one plays.
    const Pose doffed{.offset = {14, 56}, .rotation = -24}, askew{.offset = {4, 5}, .rotation = -10};
    // The sushi rises 26, then flies 110 to the left while fading. From the machine at 436 that is
    // x 326, close to the rafts at 314.
    const Pose risen{.offset = {0, 26}}, gone{.offset = {-110, -10}, .opacity = 0};
    // Rising takes 0.3, the pause 0.2 and the flight 0.25, so the sushi is gone at 0.75. The hat
    // goes up in 0.2 and waits 0.55, which also makes 0.75: if both states start together, it
    // comes down just after the sushi has left. Change one sum and the other has to follow.
    const Clip serve =
        Tween({.scale = {0.2f, 0.2f}}, risen, 0.3f).Then(Tween(risen, gone, 0.25f, ease::In).After(0.2f));
    return {
        .name = "SuMachine",
        .sprite = "T7_SMakerP",
        .at = {436, -116},
        .ring = Vec2{-56, 58},
        .parts = {{.name = "PumpkinSu", .sprite = "T7_Sushi", .at = {0, 32}, .states = {{"T7_PumpkinSushiO", serve}}},
                  {.name = "PumpkinT",
                   .sprite = "T7_PumpkinT",
                   .at = {0, 32},
                   .states = {{"T7_PumpkinTC", Tween(askew, {}, 0.3f)},
                              {"T7_PumpkinTO",
                               Tween({}, doffed, 0.2f).Then(Tween(doffed, askew, 0.25f, ease::In).After(0.55f))}}}},
    };
}

// Stacked in one column 82 apart, which leaves 1 between areas 81 high.
Part Rafts() {
    return {
        .name = "SPlates",
        .sprite = "T7_SuPlate",
        .row = {{314, -108}, {314, -190}, {314, -272}},
        .tapArea = Box(104, 81, {0, 10}),
        .parts = {{"Sushi", "T7_Sushi", {0, 12}}},
    };
}

// A finger high under the plates' row, and only just clear of the foot of every screen.
Part TrayAt(const std::string& name, float x) {
    // At -270 the area spans -309 to -228, while the plates above end at -226. Raising or
    // enlarging a tray by more than 2 would make it take taps meant for a plate.
    return {.name = name, .sprite = "T7_" + name, .at = {x, -270}, .tapArea = Box(82, 81, {0, 1.5f})};
}

} // namespace

Parts Table7Wall() {
    return {
        {.sprite = "T7_Bubble",
         .row = {{-470, 86}, {-430, 92}, {-452, 100}, {14, 108}, {-776, 76}},
         .loop = Drift({4, 52}, 2.6f).With(Bob({3, 0}, 0.9f))},
        {.sprite = "T7_KrakenPupil", .at = {458, 129}, .loop = Bob({12, 0}, 6)},
        {.sprite = "T7_GhostFish", .at = {-500, 40}, .loop = Drift({-130, 60}, 8).With(Swing(6, 1.2f))},
        {.sprite = "T7_Lantern", .row = {{-380, 274}, {388, 274}, {-760, 262}, {760, 262}}, .loop = Swing(8, 4)},
    };
}

void BuildTable7(Scene& scene) {
    // The trays stand 84 apart within a group, and a wider step of 98 parts the pasta's four from
    // the hot dogs' five. The last one, at 216, reaches to 257, and the rafts' areas start at 262.
    const Parts worktop{
        DivingHelmets(),
        ShellPlates(),
        TrayAt("TPasta", -470),
        TrayAt("TBCream", -386),
        TrayAt("TPCheese", -302),
        TrayAt("TSmileys", -218),
        WheelPans(),
        Lifebuoys(),
        TrayAt("TSausage", -120),
        TrayAt("TBuns", -36),
        TrayAt("THDCheese", 48),
        TrayAt("TOlives", 132),
        TrayAt("TKetchup", 216),
        CaptainPumpkin(),
        Rafts(),
        {"Dustbin", "T7_Dustbin", {440, -256}},
    };
    BuildKitchen(scene, PlayTable_7(), {Table7Wall(), worktop});
}

} // namespace brimvalo
