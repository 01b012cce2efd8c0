/*
 * Describes restaurant 3: a donut line fried on stoves and a box that bakes pretzels. Unlike a
 * table of fixed data, it reads the game's state while it is built: the instant cooker and the
 * stove's working time set the frying animation, and the device decides whether the bat is shown.
 * PlayTable_3 therefore gives a Menu that fits the moment of the call.
 */
#include "kitchens/PlayTables.h"

#include "core/GlobalManager.h"
#include "core/Progress.h"
#include "kitchens/Toppings.h"

namespace brimvalo {

namespace {

using namespace cue;

// Stove goes to WorkSeconds along with the restaurant number, so a change in this order would ask
// for the time of another item.
enum Item { Donut = 1, Stove, DonutPlates, Hats, GreenCream, ChocolateCream, Eyes, Pretzel, PretzelsBox };

Cookers Stoves() {
    const bool instant = IsArmed(InstantCooker);
    const float seconds = WorkSeconds(3, Stove);
    // Fits the animation to the working time: 4 seconds play at 1.12 and 3 seconds at 1.45. These
    // are exact comparisons, so a time such as 3.5 falls through to normal speed, as does an
    // instant stove.
    const float speed = instant ? 1 : seconds == 4 ? 1.12f : seconds == 3 ? 1.45f : 1;
    // Tray, dough and mould move together for 1.75 seconds, and the end cues bring all three to
    // the same resting state.
    const Flourish cutDough{
        .start = {Bump("T3_TDonut", "T3_TDonutOut"), Bump("T3_DDough0", "T3_DDough0In"),
                  Bump("T3_DMould", "T3_DMould")},
        .seconds = 1.75f,
        .end = {Rest("T3_TDonut", "T3_TDonutAnim"), Rest("T3_DDough0", "T3_TDonutAnim"),
                Rest("T3_DMould", "T3_TDonutAnim")},
        .endAfterUse = 1.75f,
    };
    // The Show among the adds is needed because the plates hide PDonuts_{i} when emptied; without
    // it the next donut would be laid into a hidden part. The braces in these names are left as
    // they are here.
    return {
        .tray = {.name = "TDonut", .item = Donut, .tapped = Cues{}, .needsRoom = true, .flourish = cutDough},
        .stations = "SDonuts",
        .item = Stove,
        .ring = "/SDProgs_{i}",
        .locking = Lock::TaggedOverlay,
        .lock = "/SLocks_{i}",
        .food = {.in = instant ? "T3_SDonut{n}In0" : "T3_SDonut{n}In"},
        .foodOut = "T3_SDonut{n}Out",
        .sprites = "T3_Donut",
        .firstSprite = 0,
        .rawAgain = RawAgain::WhenLoaded,
        .loaded = {Speed("", speed), Emit("/DParticles_{i}/SmokePar"), Emit("/DParticles_{i}/BubblePar"),
                   Show("/Stove_{i}/Awake"), FrySound()},
        .cooked = {StopEmitting("/DParticles_{i}/BubblePar")},
        .emptied = {StopEmitting("/DParticles_{i}/SmokePar"), Hide("/Stove_{i}/Awake")},
        .burntFlies = false,
        .adds = {.layers = {{"PDonuts_{i}", "T3_PDonut{n}In", "T3_PDonut{n}Anim"}}, .cues = {Show("PDonuts_{i}")}},
    };
}

// Toppings are children of the donut's own part, so they appear and vanish with it, and they share
// one idle state.
Layer OnDonut(const std::string& part, const std::string& state) {
    return {"PDonuts_{i}/" + part, state, "T3_PDonutAnim"};
}

DishLine Donuts() {
    return {
        .cookers = Stoves(),
        .plates = {.stations = "DPlates",
                   .item = DonutPlates,
                   .dish = "PDonuts_{i}",
                   .achievements = {21},
                   .setUp = {Show("PDonuts_{i}")},
                   .tapped = {SquashEach({"", "", "85", "85"})},
                   .rimTapped = {TapSound()},
                   .emptied = {Hide("PDonuts_{i}")}},
        .toppings =
            {
                Dollop({"GCream", GreenCream}, {{1, 2}}, OnDonut("GreenCream", "T3_DGCreamIn")),
                Dollop({"CCream", ChocolateCream}, {{1, 3}}, OnDonut("ChocolateCream", "T3_DCCreamIn")),
                Garnish({"Eyes", Eyes}, {{2, 4}}, OnDonut("DonutEyes", "T3_DEyeIn")),
                Garnish({"Hats", Hats}, {{3, 5}}, OnDonut("DonutHat", "T3_DEyeIn")),
            },
    };
}

std::vector<Stage> PretzPrepareFunction(float seconds, bool instant) {
    // An instant box gets speed 0, which must never reach the divisions below; the check on
    // instant keeps them apart.
    const float speed = instant ? 0 : seconds == 4 ? 1.3f : seconds == 3 ? 1.7f : 1;
    Stage bake{.cues = {Rest("T3_PBoxPretz", "T3_PBoxPretzAnim"), Speed("T3_PBoxPretz", speed)},
               .ring = instant ? 0 : seconds,
               .untilRingEnds = true};
    if (!instant) {
        // Delays are divided by the speed to stay in step with the animation. At 4 seconds the
        // speed is 1.3, so these two cues come after about 0.77 and 3.65 seconds, the second still
        // before the ring ends.
        bake.cues.push_back(Work("T3_PBoxPretz", "T3_PBoxPretzIn").After(1 / speed));
        bake.cues.push_back(Bump("T3_PBoxPretz", "T3_PBoxPretzOut").After(4.75f / speed));
    }
    return {bake};
}

// Emptying a plate hides PPretz_{i}, so filled has to show it again before the new pretzel
// arrives. Dish 6 comes after the donuts' 1 to 5.
Machine PretzelBox() {
    return {
        .name = "PretzBox",
        .dish = 6,
        .item = Pretzel,
        .cycle = PretzPrepareFunction,
        .holders = {.stations = "PPlates",
                    .item = PretzelsBox,
                    .dish = "PPretz_{i}",
                    .achievements = {22},
                    .setUp = {Show("PPretz_{i}")},
                    .tapped = {Squash()},
                    .rimTapped = {TapSound()},
                    .emptied = {Empty("PPretz_{i}", "T3_PPretzAnim"), Hide("PPretz_{i}")}},
        .filled = {Show("PPretz_{i}"), Arrive("PPretz_{i}", "T3_PPretz{n}In")},
        .servedSeconds = 0.42f,
    };
}

} // namespace

Menu PlayTable_3() {
    // Read once for each call; the Menu then holds either the Show or the Hide cue.
    const bool roomForTheBat = GlobalManager::iPhone5 || GlobalManager::iPhone10;
    return {
        .restaurant = 3,
        .family = Family::Tag,
        .timings = {.handOver = 0.3f,
                    .topping = 0.3f,
                    .served = 0.2f,
                    .plateThrown = 0.34f,
                    .cookerThrown = 0.45f,
                    .trashFlight = 0.35f},
        .lines = {Donuts()},
        .machines = {PretzelBox()},
        .ladder = {{1, {1, 6}}, {3, {2}, {"GCream"}}, {6, {3}, {"CCream"}}, {9, {4}, {"Eyes"}}, {12, {5}, {"Hats"}}},
        .decor = {roomForTheBat ? Show("Bat") : Hide("Bat")},
    };
}

} // namespace brimvalo
