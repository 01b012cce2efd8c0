/*
 * Lays out the donut and pretzel kitchen: a wall and a worktop of Part values, passed to
 * BuildKitchen with PlayTable_3(). A stove is split over four separate parts (the stove, its
 * donut, its lock and its particles) that meet because they all take their row from StovePlaces.
 * The animations are clips stored under state names, and several are timed to fit one another, so
 * a duration is seldom free to change alone.
 */
#include "kitchens/PlayTables.h"
#include "scenes/Scenes.h"
#include "scenes/kitchens/KitchenRoom.h"
#include "scenes/kitchens/Walls.h"

namespace brimvalo {

namespace {

using namespace clips;

// An index means the same stove in all four rows built from this list, so reorder or move places
// here and not in a single part.
const std::vector<Vec2> StovePlaces{{-298, -116}, {-172, -116}, {-298, -240}, {-172, -240}};

Part DoughBoard() {
    // Offsets from the mould's resting place at x 30: moving by -50 brings it to x -20, right over
    // T3_TDonut.
    const Pose above{.offset = {-50, 22}}, pressed{.offset = {-50, -6}};
    // A tween starts in the pose where the last one ended, so the mould never jumps. It is down at
    // 0.3 + 0.12 = 0.42, and the dough's squash waits 0.4 to answer that press if both states
    // start together. The whole stamp takes 1.07.
    const Clip stamp = Tween({}, above, 0.3f)
                           .Then(Tween(above, pressed, 0.12f, ease::In))
                           .Then(Tween(pressed, above, 0.2f).After(0.15f))
                           .Then(Tween(above, {}, 0.3f, ease::Smooth));
    // Ends faded out and off its place, so the state lets PopIn follow, 0.35 after the slide of
    // 0.2, to show a donut on the board again.
    const Clip leave = Tween({}, {.offset = {60, 40}, .opacity = 0}, 0.2f);
    return {
        .name = "TDonut",
        .sprite = "T3_DoughBoard",
        .at = {-435, -128},
        .tapArea = Box(140, 116, {0, 4}),
        .parts = {{.sprite = "T3_DDough0", .states = {{"T3_DDough0In", Squash(0.08f).After(0.4f)}}},
                  {.name = "T3_TDonut",
                   .sprite = "T3_Donut0",
                   .at = {-20, -2},
                   .scale = 0.85f,
                   .states = {{"T3_TDonutOut", leave.Then(PopIn().After(0.35f))}}},
                  {.sprite = "T3_DMould", .at = {30, 8}, .states = {{"T3_DMould", stamp}}}},
    };
}

// Drawing only. A tap area here would lie under the one that SDonuts has on the same places.
Part Stoves() {
    return {.name = "Stove", .sprite = "T3_Stove", .row = StovePlaces, .parts = {{"Awake", "T3_StoveAwake"}}};
}

// The donut is the station, and takes the taps for the whole stove under it.
Part FryingDonuts() {
    // One clip serves both state names, whose {n} is left as plain text here. The tap area's -16
    // nearly undoes the station's lift of 21, which centres it 5 above the stove's own place.
    const Clip afloat = Drop(36, 0.28f).Then(Bob({0, 2}, 0.9f).With(Swing(4, 1.4f)));
    return {
        .name = "SDonuts",
        .at = {0, 21},
        .row = StovePlaces,
        .tapArea = Box(122, 116, {0, -16}),
        .ring = Vec2{44, 26},
        .states = {{"T3_SDonut{n}In", afloat}, {"T3_SDonut{n}In0", afloat}},
    };
}

// Creams, eyes and hat are children of the donut, so they share its lift of 8 and its flattening
// to 0.92.
Part DonutPlates() {
    return {
        .name = "DPlates",
        .sprite = "T3_DonutPlate",
        .row = {{-14, -92}, {120, -92}, {-14, -176}, {120, -176}},
        .tapArea = Box(124, 82, {0, 4}),
        .parts = {{.name = "PDonuts_{i}",
                   .sprite = "T3_PDonut",
                   .at = {0, 8},
                   .stretch = {1, 0.92f},
                   .parts = {{"GreenCream", "T3_DGCream"},
                             {"ChocolateCream", "T3_DCCream"},
                             {"DonutEyes", "T3_DEye"},
                             {"DonutHat", "T3_DHat"}}}},
    };
}

// The name also picks the sprite: GCream draws T3_GCream. Callers space these 83.5 apart, which
// leaves just 0.5 between areas 83 wide.
Part ToppingAt(const std::string& name, float x) {
    return {.name = name, .sprite = "T3_" + name, .at = {x, -254}, .tapArea = Box(83, 82, {0, -1})};
}

Part PretzelTrunk() {
    // The pose that joins the three states: the first holds it, the second grows from it to full
    // size in 1, and the third ends in it once a new pretzel has popped in.
    const Pose rolled{.scale = {0.7f, 0.7f}};
    return {
        .name = "PretzBox",
        .sprite = "T3_TrunkBack",
        .at = {432, -112},
        .ring = Vec2{-62, 46},
        .parts = {{.name = "T3_PBoxPretz",
                   .sprite = "T3_Pretzel",
                   .at = {0, 18},
                   .scale = 0.8f,
                   .states = {{"T3_PBoxPretzAnim", Hold(rolled)},
                              {"T3_PBoxPretzIn", Tween(rolled, {}, 1).With(Swing(14, 1.2f))},
                              {"T3_PBoxPretzOut", PopOut().Then(PopIn().After(0.4f).With(Hold(rolled)))}}},
                  {.sprite = "T3_TrunkFront"},
                  {.sprite = "T3_TrunkLid", .at = {0, 52}, .loop = Bob({0, 3}, 2.2f)}},
    };
}

// Three corners of a square; the trunk takes up the fourth, at the upper right.
Part PretzelPaddles() {
    return {
        .name = "PPlates",
        .sprite = "T3_PretzelPlate",
        .row = {{292, -140}, {292, -246}, {424, -246}},
        .tapArea = Box(108, 88, {0, 8}),
        .parts = {{"PPretz_{i}", "T3_Pretzel", {0, 12}}},
    };
}

// The second wing sits inside a flipped parent, so its offset of 10 is mirrored along with its
// picture. Both use the same flap and beat together.
Part BakerBat() {
    const Clip flap = Swing(28, 0.36f);
    return {
        .name = "Bat",
        .at = {-516, 196},
        .loop = Bob({16, 0}, 4.5f).With(Bob({0, 8}, 1.3f)),
        .parts = {{.sprite = "T3_BatWing", .at = {10, 0}, .loop = flap},
                  {.flipped = true, .parts = {{.sprite = "T3_BatWing", .at = {10, 0}, .loop = flap}}},
                  {.sprite = "T3_BatBody"}},
    };
}

} // namespace

Parts Table3Wall() {
    return {
        {.sprite = "T3_Lamp", .at = {-404, 246}, .loop = Swing(5, 3.4f)},
        {.sprite = "T3_HangingBat", .row = {{404, 248}, {630, 104}}, .loop = Swing(6, 2.6f)},
        {.sprite = "T3_Spider", .at = {-610, 100}, .loop = Bob({0, 12}, 4)},
        BakerBat(),
    };
}

void BuildTable3(Scene& scene) {
    const Parts worktop{
        DoughBoard(),
        Stoves(),
        FryingDonuts(),
        {.name = "SLocks", .sprite = "T3_StoveLock", .row = StovePlaces},
        {.name = "DParticles",
         .row = StovePlaces,
         .parts = {Smoke({0, 40}), Bubbles("BubblePar", {0, 12}, Rgb(0xffe98a), 70)}},
        DonutPlates(),
        ToppingAt("GCream", -60.25f),
        ToppingAt("Eyes", 23.25f),
        ToppingAt("CCream", 106.75f),
        ToppingAt("Hats", 190.25f),
        PretzelTrunk(),
        PretzelPaddles(),
        {.name = "Dustbin",
         .sprite = "T3_Dustbin",
         .at = {-436, -254},
         .parts = {{.sprite = "T3_DustbinLid", .at = {0, 29}, .loop = Wobble().Every(4)}}},
    };
    BuildKitchen(scene, PlayTable_3(), {Table3Wall(), worktop});
}

} // namespace brimvalo
