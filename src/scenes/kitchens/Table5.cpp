/*
 * Builds the sandwich and fries kitchen from Part values and gives it to BuildKitchen with
 * PlayTable_5(). Sandwiches run down the left in three columns, where pans, plates and topping
 * trays share their x values. Fries run down the right, where the fryer is taken apart into back,
 * fries, front, lock and bubbles so that the fries can lie between its two halves. The sandwich
 * clips form a chain in which one starts at the height where another ends.
 */
#include "kitchens/PlayTables.h"
#include "scenes/Scenes.h"
#include "scenes/kitchens/KitchenRoom.h"
#include "scenes/kitchens/Walls.h"

namespace brimvalo {

namespace {

using namespace clips;

// Five rows of the worktop use this list, so a fryer moves as a whole when a place changes here.
// The fries boxes repeat the x values on their own and have to be moved separately.
const std::vector<Vec2> FryerPlaces{{300, -104}, {190, -104}, {80, -104}};

// The patty and the smoke share x -8, so the smoke rises from the patty and not from the middle of
// the pan.
Part Skillets() {
    return {
        .name = "SPans",
        .sprite = "T5_Pan",
        .row = {{-314, -92}, {-192, -92}, {-70, -92}},
        .tapArea = Box(118, 90, {2, 0}),
        .ring = Vec2{40, 30},
        .parts = {{.sprite = "T5_PanOil", .states = {{"T5_PanOilIn", FadeIn().With(Pulse(0.025f, 0.3f))}}},
                  {.name = "T5_PTikki", .at = {-8, 9}},
                  Smoke({-8, 24})},
    };
}

// The top of the bun jumps to let a filling in and lands on it, with any cream that it wears.
Part SandwichPlates() {
    // Heights of the top bun, measured from its place on the patty: -8 on bare bread, 0 on the
    // patty, 11 on the tomato.
    const Pose onBread{.offset = {0, -8}}, onTomato{.offset = {0, 11}};
    // Takes over where T5_SBread2In leaves the bun, at -8. overTomato then goes on from 0 to 11,
    // so played out of this order the bun would jump.
    const Clip overPatty = Tween(onBread, {}, 0.3f).With(Hop(34, 0.3f));
    const Clip overTomato = Tween({}, onTomato, 0.25f).With(Hop(26, 0.25f));
    // The creams are siblings of the top bun and don't move with it by themselves. The first state
    // gives them the bun's own clip, so both rise together; the second drops cream onto a bun that
    // is already at 11.
    const std::vector<Animation::State> cream{{"T5_SCreamTChIn", overTomato},
                                              {"T5_SCreamTomChIn", Drop(30, 0.25f).With(Hold(onTomato))}};
    // The fillings are children of the lower bread, so its lift of 12 carries the whole sandwich.
    return {
        .name = "SPlates",
        .sprite = "T5_SPlate",
        .row = {{-314, -198}, {-192, -198}, {-70, -198}},
        .tapArea = Box(118, 82, {0, 17}),
        .parts = {{.sprite = "T5_SBread",
                   .at = {0, 12},
                   .parts = {{.sprite = "T5_STikki"},
                             {.sprite = "T5_SCheese"},
                             {.sprite = "T5_STomato"},
                             {.sprite = "T5_SBread2",
                              .states = {{"T5_SBread2In", Drop(16, 0.25f).With(Hold(onBread))},
                                         {"T5_SBread2Ti", overPatty},
                                         {"T5_SBread2To", overTomato}}},
                             {.sprite = "T5_SRCream", .states = cream},
                             {.sprite = "T5_SGCream", .states = cream}}}},
    };
}

Part Guillotine() {
    const Pose fallen{.offset = {0, -44}};
    // The blade falls 44 from its place at 44, down to the middle of the machine, in 0.1. It rests
    // for 0.15 and climbs back in 0.55, so a chop takes 0.8 and ends where it began, ready for the
    // next.
    const Clip chop = Tween({}, fallen, 0.1f, ease::In).Then(Tween(fallen, {}, 0.55f, ease::Smooth).After(0.15f));
    return {
        .name = "PotatoM",
        .sprite = "T5_ChopperBack",
        .at = {434, -112},
        .tapArea = Box(136, 186, {0, 6}),
        .parts = {{.name = "T5_MFries", .sprite = "T5_Blade", .at = {0, 44}, .states = {{"T5_MFries", chop}}},
                  {.sprite = "T5_ChopperFront"}},
    };
}

// The fries are the station, and take the taps for the whole fryer around them.
Part FryingFries() {
    // Has no sprite of its own here. Areas 106 wide on places 110 apart leave 4 between fryers.
    return {
        .name = "SFries",
        .at = {0, 2},
        .row = FryerPlaces,
        .tapArea = Box(106, 92, {0, 10}),
        .ring = Vec2{42, 42},
        .states = {{"T5_FFries{n}In", Drop(36, 0.28f).Then(Bob({0, 1.5f}, 0.4f))}},
    };
}

// T5_FFBox2 hangs under T5_FFBox1 and goes wherever that goes. The box front comes after the fries
// to cover their lower ends, and the creams come after the front.
Part FriesBoxes() {
    return {
        .name = "FPlates",
        .sprite = "T5_FBoxBack",
        .row = {{300, -196}, {190, -196}, {80, -196}},
        .tapArea = Box(100, 82, {0, 15}),
        .parts = {{.sprite = "T5_FFBox1", .parts = {{.sprite = "T5_FFBox2"}}},
                  {.sprite = "T5_FBoxFront"},
                  {.sprite = "T5_FFYCream"},
                  {.sprite = "T5_FFPCream"}},
    };
}

} // namespace

// A wisp bobs exactly twice in one drift, 1.7 against 3.4, so a new drift starts at the same point
// of the bob.
Parts Table5Wall() {
    return {
        {.sprite = "T5_Ghost", .at = {-510, 70}, .loop = Drift({110, 70}, 7).With(Swing(8, 2))},
        {.sprite = "T5_Wisp",
         .row = {{-610, 120}, {-396, 130}, {-130, 110}, {620, 130}, {-770, 100}, {780, 116}},
         .loop = Drift({10, 44}, 3.4f).With(Bob({6, 0}, 1.7f))},
        {.sprite = "T5_Fog", .row = {{-460, 20}, {0, 34}, {460, 16}}, .loop = Bob({70, 0}, 13)},
        {.sprite = "T5_Lantern", .at = {-450, 234}, .loop = Swing(6, 3)},
        {.sprite = "T5_Crow", .at = {380, 103}, .loop = Hop(8).Every(3.5f)},
    };
}

void BuildTable5(Scene& scene) {
    const Rect topping = Box(100, 82, {0, 5});
    // The order from fryer back to bubbles matters: fries listed after the front would lie over
    // it, and a lock listed earlier would be covered. The two cream trays stand midway between
    // fryer columns, at 245 and 135.
    const Parts worktop{
        {.name = "TTikki", .sprite = "T5_TTikki", .at = {-442, -100}, .tapArea = Box(120, 90, {0, 6})},
        {.name = "TBread", .sprite = "T5_TBread", .at = {-442, -190}, .tapArea = Box(120, 86)},
        Skillets(),
        SandwichPlates(),
        {.name = "TomCheese", .sprite = "T5_TomCheese", .at = {-314, -270}, .tapArea = topping},
        {.name = "RCream", .sprite = "T5_RCream", .at = {-192, -270}, .tapArea = topping},
        {.name = "GCream", .sprite = "T5_GCream", .at = {-70, -270}, .tapArea = topping},
        Guillotine(),
        {.sprite = "T5_FryerBack", .row = FryerPlaces},
        FryingFries(),
        {.sprite = "T5_FryerFront", .row = FryerPlaces},
        {.name = "FLocks", .sprite = "T5_FryerLock", .row = FryerPlaces},
        InRow(Bubbles("FParticles", {0, 6}, Rgb(0xffe98a), 60), FryerPlaces),
        FriesBoxes(),
        {.name = "YCream", .sprite = "T5_YCream", .at = {245, -270}, .tapArea = topping},
        {.name = "PCream", .sprite = "T5_PCream", .at = {135, -270}, .tapArea = topping},
        {"Dustbin", "T5_Dustbin", {436, -260}},
    };
    BuildKitchen(scene, PlayTable_5(), {Table5Wall(), worktop});
}

} // namespace brimvalo
