/*
 * Checks what a tap does: when two of them throw a dish away, where the waste goes, which plate a
 * topping picks, and whether a popup or a pause lets the tap through. Several tests start from two
 * filled plates that no customer wants, so that a tap on them can't turn into a serve. Restaurants
 * 1 and 2 are often played side by side because they handle the same taps differently.
 */
#include "kitchens/KitchenTest.h"

namespace brimvalo {
namespace {

class TapTest : public KitchenTest {
protected:
    // Two plates with a plain dish that nobody will order.
    void PlateTwoUnwanted(int restaurant) {
        // Instant cooking lets the tap right after a load move the food to a plate, so one cooker
        // fills Plates_0 and then Plates_1.
        Arm(InstantCooker);
        Begin(restaurant, {TargetTypes::Price}, 12);
        OfferOnly(6);
        Taps(restaurant == 1 ? "Bread Toasters_0 Bread Toasters_0" : "BatterBowl FryPan_0 BatterBowl FryPan_0");
    }
};

TEST_F(TapTest, EachFamilyCountsDoubleTapsItsOwnWay) {
    struct Case {
        int restaurant;
        const char* taps;
        float gap;
        int discards;
    };
    // Restaurant 1 takes taps in pairs, whatever they hit: in "Plates_0 Plates_1 Plates_1" the
    // first two make a failed pair and the third opens a new one, so nothing is thrown away.
    // Restaurant 2 remembers taps by plate, so a tap on Plates_1 in between doesn't spoil the pair
    // on Plates_0. Four quick taps there still discard one dish, as the plate held no more.
    const Case cases[] = {
        {1, "Plates_0 Plates_0", 0.4f, 1},
        {1, "Plates_0 Plates_0", 0.55f, 0},
        {1, "Plates_0 Plates_1 Plates_1", 0.05f, 0},
        {1, "Plates_0 Plates_1 Plates_0", 0.05f, 0},
        {1, "Toasters_0 Plates_0 Plates_0", 0.05f, 0},
        {1, "Plates_0 Plates_0 Plates_1 Plates_1", 0.05f, 2},
        // A tap itself takes two frames, so these are 17 and 18 frames apart.
        {2, "Plates_0 Plates_0", 15 * FrameSeconds, 1},
        {2, "Plates_0 Plates_0", 16 * FrameSeconds, 0},
        {2, "Plates_0 Plates_1 Plates_0", 0.05f, 1},
        {2, "Plates_0 Plates_0 Plates_0 Plates_0", 0.02f, 1},
    };
    for (const Case& c : cases) {
        PlateTwoUnwanted(c.restaurant);
        // Judging the difference keeps what earlier cases threw away out of this one.
        const int before = Discards();
        Taps(c.taps, c.gap);
        Wait(1);
        EXPECT_EQ(Discards() - before, c.discards) << c.restaurant << ": " << c.taps << ", " << c.gap << " s apart";
        EXPECT_FALSE(Exists("TrashObject") || Exists("TrashObj"));
    }
}

TEST_F(TapTest, WasteFliesToTheDustbinOrDropsWhereItStood) {
    for (const int restaurant : {1, 2}) {
        const char* trash = restaurant == 1 ? "Plates_0/TrashObject" : "Plates_0/TrashObj";
        PlateTwoUnwanted(restaurant);
        Taps(restaurant == 1 ? "RJam" : "PurpleCream");
        Taps("Plates_0 Plates_0", 0);
        EXPECT_EQ(Sprite(trash), fmt::format("T{}_CustItem2", restaurant));
        Vec2 last;
        WaitUntil([&] {
            // The waste can't be asked for its place once it is gone, so the last one seen is
            // kept.
            if (Exists(trash)) last = Object(trash).WorldPosition();
            return !Exists(trash);
        });
        const Vec2 end = Object(restaurant == 1 ? "Dustbin" : "Plates_0").WorldPosition();
        EXPECT_LT((last - end).Length(), 40);
    }
}

TEST_F(TapTest, AToppingGoesToTheFirstPlateThatCanTakeIt) {
    PlateTwoUnwanted(2);
    const auto has = [this](int plate, int layer) {
        return Object(fmt::format("Plates_{}", plate)).Find(fmt::format("T2_PanCakeInPlate_{}", layer)).IsShown();
    };
    Taps("Topping_1");
    EXPECT_FALSE(has(0, 4)) << "it needs the purple cream under it";
    Taps("HoneyCream PurpleCream", 0);
    Wait(Settle);
    // Plate 0 holds honey (layer 3) and plate 1 purple cream (layer 2), so the topping (layer 4)
    // skips plate 0. The second purple cream then finds no plate to take it and changes nothing.
    Taps("Topping_1 PurpleCream");
    EXPECT_TRUE(has(0, 3) && !has(0, 2) && !has(0, 4));
    EXPECT_TRUE(has(1, 2) && has(1, 4) && !has(1, 3));
}

TEST_F(TapTest, ABareBunIsNeitherServedNorThrownAway) {
    // Each would be the last dish of the line before it, if it were given a code.
    const std::tuple<int, const char*, const char*, int> cases[] = {
        {4, "BunPick", "Plates_2_0", 4}, {5, "TBread", "SPlates_0", 1}, {7, "TBuns", "HDPlates_0", 6}};
    for (const auto& [restaurant, tray, plate, dish] : cases) {
        Begin(restaurant);
        // Customers ask for the very dish that the bun could be mistaken for, so a wrong code
        // would show up as a serve.
        OfferOnly(dish);
        Taps(tray);
        AwaitOrder(1);
        Taps(fmt::format("{0} {0}", plate), 0.15f);
        EXPECT_EQ(TimesPlayed("Sounds/PA_ServeSnd"), 0);
        EXPECT_EQ(Discards(), 0);
    }
}

TEST_F(TapTest, ThePressThatClosesTheTargetPopupReachesTheStation) {
    for (const auto& [restaurant, tray] : {std::pair{1, "Bread"}, {2, "BatterBowl"}}) {
        Open(fmt::format("Table{}", restaurant), restaurant, 1, 1);
        Wait(1);
        TakeSounds();
        // A single press has to do both: end the pause and load the cooker, which is heard once.
        Tap(tray);
        EXPECT_FALSE(Paused());
        EXPECT_EQ(TimesPlayed("Sounds/PA_GrillPutSFX"), 1);
    }
}

TEST_F(TapTest, TheTargetPopupStaysLongerInTheCarnival) {
    for (const auto& [restaurant, seconds] : {std::pair{7, 3.f}, {9, 5.f}}) {
        Open(fmt::format("Table{}", restaurant), restaurant, 1, 1);
        EXPECT_NEAR(WaitUntil([this] { return !Paused(); }), seconds, 0.05f);
    }
}

TEST_F(TapTest, APausedKitchenTakesNoTaps) {
    Begin(2);
    Wait(1);
    Taps("BackBtn BatterBowl");
    EXPECT_TRUE(Paused());
    // This is the sound that the same tray makes when its tap gets through.
    EXPECT_EQ(TimesPlayed("Sounds/PA_GrillPutSFX"), 0);
}

} // namespace
} // namespace brimvalo
