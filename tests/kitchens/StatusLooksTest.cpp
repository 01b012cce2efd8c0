#include "kitchens/KitchenTest.h"

#include "driver/Autoplayer.h"
#include "kitchens/Kitchen.h"

// What single status-driven kitchens show that the others don't.
namespace brimvalo {
namespace {

using StatusLooksTest = KitchenTest;

TEST_F(StatusLooksTest, APancakeGoesToItsPlateInAQuarterOfASecondOrHopsIfThereIsNone) {
    Arm(InstantCooker);
    Begin(2, 3);
    Tap("BatterBowl");
    EXPECT_EQ(Sprite("FryPan_0/ProgP/ProgB"), "PA_ProgB2");
    EXPECT_EQ(Sprite("FryPan_0/ProgP"), "PA_Prog1");

    Taps("FryPan_0 PurpleCream", 0);
    EXPECT_EQ(State("FryPan_0/PanCake"), "PanCakeOut");
    EXPECT_EQ(State("Plates_0/T2_PanCakeInPlate_1"), "PC_Plate_In");
    EXPECT_FALSE(Shown("Plates_0/T2_PanCakeInPlate_2")) << "the plate is still busy";
    EXPECT_NEAR(WaitUntil([this] { return !Shown("FryPan_0/PanCake"); }), 0.25f - 3 * FrameSeconds, 0.01f);
    EXPECT_EQ(Sprite("FryPan_0/PanCake"), "T2_PanCakeInPan_1");

    Taps("BatterBowl FryPan_0 BatterBowl FryPan_0");
    EXPECT_EQ(State("FryPan_0/PanCake"), "PanCakeTap");
    WaitUntil([this] { return Burns() == 1; }, 5);
}

TEST_F(StatusLooksTest, TwoToppingsOnGarlicBreadBecomeOnePicture) {
    Begin(6, 9);
    Taps("GBRaw", 7.1f);
    Taps("FryPan_1_0");
    Taps("BabyCorn");
    EXPECT_TRUE(Shown("Plates_1_0/GB_Item_5"));
    Taps("CapsicumOlive");
    EXPECT_TRUE(Shown("Plates_1_0/GB_Item_6"));
    EXPECT_FALSE(Shown("Plates_1_0/GB_Item_5"));
    EXPECT_FALSE(Shown("Plates_1_0/GB_Item_3"));
}

TEST_F(StatusLooksTest, CrabsFryAtThePaceOfTheOtherLinesOven) {
    Store("UGSTATUS8_10", 2);
    Begin(8, 9);
    Tap("Raw_Crab");
    EXPECT_EQ(State("FryPan_2_0/T8_Crab_Cook_1"), "T8_CrabCook_Fry_3");
}

TEST_F(StatusLooksTest, TheShrinesEyesWakeInTurnOncePlayBegins) {
    Open("Table8", 8, 1, 1);
    Wait(2);
    EXPECT_EQ(State("T8_MJT_3_1/Table_8_19"), "T8_MJ_T3_Eye_1");
    EXPECT_NE(State("T8_MJT_3_2/Table_8_19"), "T8_MJ_T3_Eye_2");
    WaitUntil([this] { return !Paused(); });
    const float seconds = WaitUntil([this] { return State("T8_MJT_3_5/Table_8_19") == "T8_MJ_T3_Eye_5"; });
    EXPECT_NEAR(seconds, 1, 0.22f);
}

TEST_F(StatusLooksTest, TheBaguetteOvenIsLitUntilItsBreadIsGone) {
    Begin(10, 9);
    EXPECT_FALSE(Shown("FryPan_2_0/OvenLght"));
    Taps("RawBread", 7.1f);
    EXPECT_TRUE(Shown("FryPan_2_0/OvenLght"));
    Taps("FryPan_2_0");
    EXPECT_FALSE(Shown("FryPan_2_0/OvenLght"));
}

// The sweets mansion's centrepiece: the cupcakes on its stand and the apples on its tree show nearly as large as on a
// plate, each whole beside the others, and a tap on any of them reaches what holds it.
TEST_F(StatusLooksTest, TheStandAndTheTreeShowTheirSweetsNearlyAsLargeAsAPlateApartAndTakeATapOnAnyOfThem) {
    constexpr float AsLargeAsOnAPlate = 0.75f, Rounding = 0.5f;
    UpgradeAll(10, MaxUpgradeLevel);
    Begin(10, 15);
    for (const auto& [holder, sweet, plated] : {std::tuple{"CupCakeHolder", "CC_", "Plates_3_0/CpCk_Food_1"},
                                                {"AppleCandyHolder", "AC_", "Plates_4_0/T10_AplCnd_Food_1"}}) {
        const Rect area = Pixels(holder);
        const Vec2 onPlate = Pixels(plated).Size();
        for (int n = 1; n <= 5; ++n) {
            const Rect shown = Pixels(fmt::format("{}{}", sweet, n));
            EXPECT_GE(std::min(shown.Size().x / onPlate.x, shown.Size().y / onPlate.y), AsLargeAsOnAPlate)
                << sweet << n;
            EXPECT_LT((shown.Size() - shown.Overlap(area).Size()).Length(), Rounding) << sweet << n;
            for (int other = 1; other < n; ++other) {
                const Vec2 shared = shown.Overlap(Pixels(fmt::format("{}{}", sweet, other))).Size();
                EXPECT_LT(std::min(shared.x, shared.y), Rounding) << sweet << n << " on " << sweet << other;
            }
        }
    }
}

// The top tier once rose into the pink trim of the counter, which ends 35 units below the middle of the picture.
TEST_F(StatusLooksTest, TheStandsCupcakesStandUnderTheCountersTrim) {
    constexpr float TrimFoot = -35, Rounding = 0.5f;
    Begin(10, 15);
    for (int n = 1; n <= 5; ++n) {
        const SceneObject& cake = Object(fmt::format("CC_{}", n));
        EXPECT_LE(cake.ToRoot()(cake.SpriteBounds()).max.y, TrimFoot + Rounding) << cake.name;
    }
}

// The stand's tiers once rested on the cupcakes below them. Whatever stands over a cupcake, a cupcake or a plate of an
// upper tier, keeps 10 pixels of air above it on a phone, where 620 units fill 1080 pixels.
TEST_F(StatusLooksTest, TheStandsUpperTierAndItsCupcakesKeepAirAboveTheCupcakesBelow) {
    constexpr float Air = 10 * 620.f / 1080, Rounding = 0.5f;
    UpgradeAll(10, MaxUpgradeLevel);
    Begin(10, 15);
    const auto bounds = [](const SceneObject& object) { return object.ToRoot()(object.SpriteBounds()); };
    const std::vector<SceneObject*> parts = ObjectsFrom(Object("CupCakeHolder"));
    for (int n = 1; n <= 5; ++n) {
        const Rect cake = bounds(Object(fmt::format("CC_{}", n)));
        for (const SceneObject* part : parts) {
            if (!part->sprite) continue;
            const Rect over = bounds(*part);
            if (over.Overlap(cake).Size().x <= Rounding || over.min.y <= cake.min.y) continue;
            EXPECT_GE(over.min.y - cake.max.y, Air) << part->name << " over CC_" << n;
        }
    }
}

} // namespace
} // namespace brimvalo
