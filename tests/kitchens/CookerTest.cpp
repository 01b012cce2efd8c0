/*
 * Taps food through its cooker and checks what the cooker then shows, how long each stage lasts
 * and what gets counted. The first test takes a table of trays from raw to burnt to thrown away;
 * the others open single kitchens to look at boosters, the hand-over to a plate, locks, and jobs
 * that a mistake ends. A cooker's state is read from its tag, such as "cooked" or "burned", and
 * its food from sprite names. Burn and discard counts carry over from one kitchen to the next
 * within a test.
 */
#include "kitchens/KitchenTest.h"

namespace brimvalo {
namespace {

// The food from `tray` lands in `cooker`, and `cookSeconds` runs from that tap to the cooked
// sprite. The burnt sprite follows 5 s later for every entry, so that time has no field.
struct CookerCase {
    int restaurant;
    const char *tray, *cooker;
    const char *raw, *cooked, *burnt;
    float cookSeconds;
};

// A stepped ring ends one step of 0.05 s early.
const CookerCase Cases[] = {
    {1, "Bread", "Toasters_0", "T1_TBread1", "T1_TBread2", "T1_TBread3", 3.95f},
    {2, "BatterBowl", "FryPan_0", "T2_PanCakeInPan_1", "T2_PanCakeInPan_2", "T2_PanCakeInPan_3", 3.95f},
    {3, "TDonut", "SDonuts_0", "T3_Donut0", "T3_Donut1", "T3_Donut2", 3.95f},
    {4, "NoodHolder", "FryPan_1_0", "T4_Nood_1", "T4_Nood_2", "T4_Nood_3", 6},
    {4, "RawTikki", "FryPan_2_0", "T4_Tikki_1", "T4_Tikki_2", "T4_Tikki_3", 6},
    {5, "TTikki", "SPans_0", "T5_STikki1", "T5_STikki2", "T5_STikki3", 6.95f},
    {5, "PotatoM", "SFries_0", "T5_SFries1", "T5_SFries2", "T5_SFries3", 6.95f},
    {6, "GBRaw", "FryPan_1_0", "T6_GB_Cook_1", "T6_GB_Cook_2", "T6_GB_Cook_3", 7},
    {6, "PizTray", "FryPan_2_0", "T6_PizCook_1", "T6_PizCook_2", "T6_PizCook_3", 7},
    {7, "TPasta", "SCookers_0", "T7_CPasta1", "T7_CPasta2", "T7_CPasta3", 6.95f},
    {7, "TSausage", "SPans_0", "T7_PSausage1", "T7_PSausage2", "T7_PSausage3", 6.95f},
    {8, "Raw_MJ", "FryPan_1_0", "T8_MJ_Cook_1", "T8_MJ_Cook_2", "T8_MJ_Cook_3", 7},
    {8, "Raw_Crab", "FryPan_2_0", "T8_Crab_Cook_1", "T8_Crab_Cook_2", "T8_Crab_Cook_3", 7},
    {9, "TPieDough", "POvens_0", "T9_Cupcake1", "T9_Cupcake2", "T9_Cupcake3", 6.95f},
    {9, "TCookies", "FCookies_0", "T9_FCookie1", "T9_FCookie2", "T9_FCookie3", 6.95f},
    {10, "WafBatter", "FryPan_1_0", "T10_WaffCook_1", "T10_WaffCook_2", "T10_WaffCook_3", 7},
    {10, "RawBread", "FryPan_2_0", "T10_BreadCook_1", "T10_BreadCook_2", "T10_BreadCook_3", 7},
};

class CookerTest : public KitchenTest {
protected:
    // A little over two frames, so that rounding cannot fail a wait that is off by exactly two.
    static constexpr float TwoFrames = 2.1f * FrameSeconds;

    // Passes over TrashObject, so burnt food drawn only there no longer counts as lying in the
    // cooker.
    bool Holds(const char* cooker, const char* sprite) {
        return std::ranges::any_of(ObjectsFrom(Object(cooker)), [&](const SceneObject* part) {
            return part->IsShown() && part->name != "TrashObject" && part->sprite && part->sprite->name == sprite;
        });
    }

    // Needs restaurant 1 to be open, with no booster that keeps the toast from burning.
    void BurnAToast() {
        Taps("Bread");
        WaitUntil([this] { return Tag("Toasters_0") == "burned"; });
    }
};

TEST_F(CookerTest, FoodCooksBurnsAndIsThrownAwayOnceHoweverOftenItIsTapped) {
    // Declared outside the cases because the counters outlive a kitchen: in the third case two
    // items are already thrown away, so Burns must read 3 first and Discards 3 at the end.
    for (int thrown = 0; const CookerCase& c : Cases) {
        SCOPED_TRACE(fmt::format("restaurant {}, {}", c.restaurant, c.tray));
        Begin(c.restaurant, {TargetTypes::Price});
        Tap(c.tray);
        EXPECT_TRUE(Holds(c.cooker, c.raw));
        EXPECT_NEAR(WaitUntil([&] { return Holds(c.cooker, c.cooked); }), c.cookSeconds, TwoFrames);
        EXPECT_NEAR(WaitUntil([&] { return Holds(c.cooker, c.burnt); }), c.cookSeconds + 5, TwoFrames);
        EXPECT_EQ(Burns(), thrown + 1);

        // A lone tap must leave burnt food alone. The 0.6 s wait after it also keeps it from
        // pairing with the quick taps below.
        Taps(c.cooker);
        EXPECT_TRUE(Holds(c.cooker, c.burnt));
        Taps(fmt::format("{0} {0} {0} {0} {0} {0}", c.cooker), 0.03f);
        WaitUntil([&] { return !Holds(c.cooker, c.burnt); }, 0.2f);
        Tap(c.tray);
        EXPECT_NEAR(WaitUntil([&] { return Holds(c.cooker, c.cooked); }), c.cookSeconds, TwoFrames);
        EXPECT_EQ(Discards(), ++thrown);
        EXPECT_FALSE(Paused());
    }
}

TEST_F(CookerTest, TheInstantCookerStillBurnsAndTheSuperCookerNeverDoes) {
    Arm(InstantCooker);
    Begin(1);
    Tap("Bread");
    EXPECT_EQ(Tag("Toasters_0"), "cooked");
    EXPECT_EQ(Sprite("Toasters_0/ProgP"), "PA_Prog2");
    EXPECT_NEAR(WaitUntil([this] { return Tag("Toasters_0") == "burned"; }), 4.95f, TwoFrames);

    Arm(SuperCooker);
    // Burnt toast still fills the first toaster, so this bread goes to the second. The booster
    // works without opening the kitchen again, and 30 s is far beyond the 4.95 s that burnt the
    // first toast.
    Taps("Bread", 30);
    EXPECT_EQ(Tag("Toasters_1"), "cooked");
    EXPECT_FALSE(Shown("Toasters_1/ProgP"));
}

TEST_F(CookerTest, TakenFoodStopsBurningAndLeavesACleanCooker) {
    Arm(InstantCooker);
    Begin(1);
    Taps("Bread Toasters_0", 0);
    EXPECT_EQ(Tag("Toasters_0"), "effectInUse");
    Wait(0.25f);
    EXPECT_EQ(Tag("Toasters_0"), "ideal");
    EXPECT_EQ(Tag("PToasts_0"), "effectInUse");
    Wait(0.3f);
    EXPECT_EQ(Tag("PToasts_0"), "inuse");

    // Twice the time that cooked food takes to burn, so a timer left running after the hand-over
    // would show up in the count.
    Wait(10);
    EXPECT_EQ(Burns(), 0);
    EXPECT_EQ(Sprite("Toasters_0/ProgP"), "PA_Prog1");
    EXPECT_TRUE(Object("Toasters_0/SmokePar").particles->Particles().empty());
}

TEST_F(CookerTest, CookedFoodWaitsForAPlateOrABun) {
    Arm(InstantCooker);
    Arm(SuperCooker);
    Begin(5);
    Taps("TTikki SPans_0");
    EXPECT_EQ(Tag("SPans_0"), "cooked");
    // The bun takes the tikki that was waiting. The second tikki finds no free bun, so it stays in
    // the pan and keeps it occupied for the check below.
    Taps("TBread SPans_0 TTikki SPans_0");
    EXPECT_EQ(State("SPlates_0/T5_SBread/T5_STikki"), "T5_STikkiIn");
    EXPECT_EQ(Tag("SPans_0"), "cooked");

    TakeSounds();
    Tap("TTikki");
    EXPECT_EQ(TimesPlayed("Sounds/ItemTapSFX"), 0) << "this tray is silent while no pan is free";
}

TEST_F(CookerTest, LockedCookersStayInViewAndTakeNothing) {
    Begin(6);
    // Only the first pan is open at level 1, so the second portion has nowhere to go and must not
    // land in the locked one.
    Taps("GBRaw GBRaw");
    EXPECT_FALSE(Shown("FryPan_1_0/GB_OvenLock"));
    EXPECT_TRUE(Shown("FryPan_1_1/GB_OvenLock"));
    EXPECT_FALSE(Holds("FryPan_1_1", "T6_GB_Cook_1"));

    Begin(8);
    Taps("Raw_Crab Raw_Crab");
    EXPECT_EQ(Object("FryPan_2_0").tint.a, 0);
    EXPECT_EQ(Object("FryPan_2_1").tint.a, 255);
    EXPECT_TRUE(Shown("FryPan_2_1"));
    EXPECT_FALSE(Holds("FryPan_2_1", "T8_Crab_Cook_1"));

    Begin(3);
    EXPECT_FALSE(Shown("SLocks_1"));
    EXPECT_TRUE(Shown("SLocks_2"));
    EXPECT_FALSE(Shown("SDonuts_2"));
    EXPECT_EQ(Tag("SDonuts_2"), "disabled");
}

TEST_F(CookerTest, JobsThatForbidItStopAtABurnOrADiscard) {
    Begin(1, {TargetTypes::Overcook});
    BurnAToast();
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Text("CLTitle"), "Food Overcooked");

    Begin(1, {TargetTypes::Garbage});
    BurnAToast();
    EXPECT_FALSE(Paused());
    // Two taps 0.1 s apart throw the toast away, and only that ends this job: the burn before it
    // did not.
    Taps("Toasters_0 Toasters_0", 0.1f);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Text("CLTitle"), "Used Dustbin");
}

} // namespace
} // namespace brimvalo
