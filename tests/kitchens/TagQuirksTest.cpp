/*
 * Taps trays, cookers and plates in restaurants 3, 5, 7 and 9 and checks whether they click and
 * which tag, sprite or animation state they take on. The sound helper makes a real tap, so a check
 * through it also moves the kitchen on, and the order of the checks matters.
 */
#include "kitchens/KitchenTest.h"

namespace brimvalo {
namespace {

// What single tag-driven kitchens do in their own way.
class TagQuirksTest : public KitchenTest {
protected:
    // Hides the fixture's other forms of Begin, so the tests here pass the restaurant alone.
    void Begin(int restaurant) {
        KitchenTest::Begin(restaurant, {TargetTypes::Price});
        Wait(1);
    }

    bool Answers(std::string_view name) {
        // Earlier sounds are dropped first, so that an older click can't pass for this tap's.
        TakeSounds();
        Tap(name);
        return TimesPlayed("Sounds/ItemTapSFX") > 0;
    }
};

TEST_F(TagQuirksTest, TheDoughTrayKeepsLoadingWhileItCutsAndFallsSilentWhenTheStovesAreFull) {
    Begin(3);
    Tap("TDonut");
    Wait(1);
    Tap("TDonut");
    EXPECT_EQ(Tag("SDonuts_1"), "inuse");
    // This check is itself the third load; the fourth tap below finds no stove left.
    EXPECT_TRUE(Answers("TDonut"));

    Wait(0.8f);
    EXPECT_EQ(State("T3_DMould"), "T3_TDonutAnim") << "the second tap must not restart the cutter";
    EXPECT_FALSE(Answers("TDonut"));
}

TEST_F(TagQuirksTest, WithNoCookerFreeThePattyTrayIsSilentAndTheChopperOnlyClicks) {
    Begin(5);
    EXPECT_TRUE(Answers("TTikki"));
    EXPECT_FALSE(Answers("TTikki"));

    Tap("PotatoM");
    EXPECT_EQ(Tag("PotatoM"), "effectInUse");
    Wait(0.9f);
    // The tap clicks, but the tag doesn't go back to effectInUse, so no new cut has begun.
    EXPECT_TRUE(Answers("PotatoM"));
    EXPECT_EQ(Tag("PotatoM"), "Untagged");
}

TEST_F(TagQuirksTest, ASushiPlateAnswersOnlyWhileItIsFull) {
    Begin(7);
    EXPECT_FALSE(Answers("SPlates_0"));
    Wait(3);
    EXPECT_TRUE(Answers("SPlates_0"));
}

TEST_F(TagQuirksTest, ADonutIsTappedSilentlyAndItsPlateWithAClick) {
    Arm(InstantCooker);
    Begin(3);
    OfferOnly(2);
    Taps("TDonut SDonuts_0");
    for (const auto& [plate, dish] : {std::pair{"DPlates_0", "PDonuts_0"}, {"PPlates_0", "PPretz_0"}}) {
        EXPECT_FALSE(Answers(dish));
        // Silence alone could mean that the tap missed; the plate's animation shows that it
        // arrived.
        EXPECT_EQ(State(plate), "TapEffectAnim");
        Wait(Settle);
        EXPECT_TRUE(Answers(plate));
    }
}

TEST_F(TagQuirksTest, AStoveKeepsItsCookedLookUntilItIsLoadedAndAnOvenLosesItAtOnce) {
    Arm(InstantCooker);
    Begin(3);
    Taps("TDonut SDonuts_0");
    EXPECT_EQ(Sprite("SDonuts_0"), "T3_Donut1");
    // Without instant cooking, the new donut is still raw when its sprite is read.
    Arm(InstantCooker, false);
    Tap("TDonut");
    EXPECT_EQ(Sprite("SDonuts_0"), "T3_Donut0");

    Arm(InstantCooker);
    Begin(9);
    Taps("TPieDough POvens_0", 0);
    EXPECT_EQ(Sprite("POvens_0/OCupcake"), "T9_Cupcake1");
    EXPECT_EQ(Sprite("POvens_0/OLight"), "T9_OvenL1");
}

TEST_F(TagQuirksTest, AnOvensLampStaysOnUntilItsBurntPieIsGone) {
    Begin(9);
    Tap("TPieDough");
    WaitUntil([this] { return Tag("POvens_0") == "burned"; });
    Taps("POvens_0 POvens_0", 0.1f);
    EXPECT_EQ(Sprite("POvens_0/TrashObject"), "T9_Cupcake3");
    EXPECT_EQ(Sprite("POvens_0/OLight"), "T9_OvenL2");
    // The lamp is read again once the tag says that the oven is free, which must happen within 0.4
    // seconds.
    WaitUntil([this] { return Tag("POvens_0") == "ideal"; }, 0.4f);
    EXPECT_EQ(Sprite("POvens_0/OLight"), "T9_OvenL1");
}

TEST_F(TagQuirksTest, TheBakersBatFliesOnlyOnWideScreens) {
    Begin(3);
    EXPECT_TRUE(Shown("Bat"));

    options.size = {1024, 768};
    StartAfresh();
    Begin(3);
    EXPECT_FALSE(Shown("Bat"));
}

} // namespace
} // namespace brimvalo
