/*
 * Buys upgrades on the upgrade screen, one step at a time or all at once, and follows each
 * purchase into the coins, the stored levels, the achievement counts and the labels. Most tests
 * store a state first, enter the screen, press through its pop-ups and read the stored numbers
 * back. Levels run from 0 to 2, and a kitchen counts as finished when all its items reach 2. The
 * last two tests look at the screen itself: its pages of nine items, and the picture behind the
 * cards.
 */
#include "core/GlobalManager.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "screens/ScreenTest.h"
#include "tables/UpgradeManager.h"

namespace brimvalo {
namespace {

class UpgradeScreenTest : public ScreenTest {
protected:
    // Levels that a test needs must be stored before this, as the screen is opened here.
    void Enter(int restaurant, int coins) {
        Store("COINCOUNT", coins);
        Visit("UpgradeScreen", restaurant);
    }

    // Covers the nine items of restaurant 1, which is all that it has.
    void StoreLevels(int level) {
        for (int item = 1; item <= 9; ++item)
            Store(fmt::format("UGSTATUS1_{}", item), level);
    }

    // These four numbers move together, once for each kitchen finished, so a second count for the
    // same kitchen shows up here.
    void ExpectKitchensFinished(int count) {
        for (const char* key : {"KITCHENMAX1", "ACHMT_COUNT16", "ACHMT_COUNT43", "ACHMT_COUNT50"})
            EXPECT_EQ(Stored(key), count) << key;
    }
};

TEST_F(UpgradeScreenTest, SellsOneStepForEachOpening) {
    Store("TIMETOUPGRADEFLAG", 1);
    Enter(1, 300);
    Press("Item_2");
    EXPECT_EQ(Text("UGTitle"), "Toasters");
    EXPECT_EQ(Text("UGPopPriceLab"), "50");
    // The four texts are joined, so one comparison checks them all and their order.
    EXPECT_EQ(Text("Text_1") + Text("Text_2") + Text("Text_3") + Text("Text_4"), "2343");
    Tap("Button");
    // The pop-up sells one step for each opening: the second hit must not take the 250 coins left
    // for the next step.
    Press("Button");
    EXPECT_EQ(Stored("UGSTATUS1_2"), 1);
    EXPECT_EQ(Stored("TIMETOUPGRADEFLAG"), 0);
    EXPECT_EQ(Text("CoinPanLab"), "250");
    EXPECT_EQ(Text("UpgrdBtn_2/Price"), "250");
    EXPECT_EQ(TimesPlayed("Sounds/UG_UpgradeSFX"), 1);

    Press("UpgrdBtn_2");
    Press("Button");
    EXPECT_EQ(Text("UpgrdBtn_2/Price"), "MAX");
    EXPECT_EQ(Stored("COINCOUNT"), 0);
    // Both steps together, 50 and 250, use up the 300 coins.
    EXPECT_EQ(Stored("ACHMT_COUNT6"), 300);
    EXPECT_EQ(Stored("ACHMT_COUNT45"), 300);
    ExpectKitchensFinished(0);
    Press("Item_2");
    EXPECT_EQ(Text("MsgText"), "You have upgraded Toasters to maximum level.");
}

TEST_F(UpgradeScreenTest, TheLastStepFinishesTheKitchen) {
    // With item 3 put back to level 1, a single step is missing from the whole kitchen.
    StoreLevels(77); // Reads as the highest level.
    Store("UGSTATUS1_3", 1);
    Enter(1, 1000);
    Press("Item_3");
    Tap("Button");
    Press("Button");
    EXPECT_EQ(Stored("UGSTATUS1_3"), 2);
    // The step cost 270, once, although the button was hit twice.
    EXPECT_EQ(Stored("COINCOUNT"), 730);
    ExpectKitchensFinished(1);
}

TEST_F(UpgradeScreenTest, BuyingAllChargesWhatIsLeftOnce) {
    StoreLevels(2);
    Store("UGSTATUS1_1", 0);
    Store("UGSTATUS1_9", 1);
    // Exactly the price of what is missing: two steps of item 1 and the last step of item 9. Items
    // at the highest level add nothing.
    Enter(1, 820);
    Press("ShowUpAll");
    EXPECT_EQ(Text("EButton1/Text"), "820");
    Tap("EButton1");
    Press("EButton1");
    EXPECT_EQ(Stored("COINCOUNT"), 0);
    EXPECT_EQ(Stored("UGSTATUS1_1"), 2);
    EXPECT_EQ(Text("UpgrdBtn_9/Price"), "MAX");
    ExpectKitchensFinished(1);
    Press("ShowUpAll");
    EXPECT_EQ(Text("MsgText"), "You have upgraded all item to maximum level.");
}

TEST_F(UpgradeScreenTest, TooFewCoinsBuyNothingAndLeadToTheShop) {
    // One coin less than the first step of item 1 costs, so neither way of buying may change coins
    // or levels.
    Enter(1, 99);
    Press("ShowUpAll");
    Press("EButton1");
    // Once this pop-up is being hidden, its way to the shop no longer answers.
    Tap("HideBuyPop");
    Press("ShowShop"); // Too late.
    EXPECT_FALSE(Exists("ShopCanvas"));
    Press("Item_1");
    Press("Button");
    EXPECT_FALSE(Shown("UGPopCanvas"));
    Press("ShowShop");
    EXPECT_TRUE(GlobalManager::SHOPENABLE);
    EXPECT_EQ(Stored("COINCOUNT"), 99);
    EXPECT_EQ(Stored("UGSTATUS1_1"), 0);
}

TEST_F(UpgradeScreenTest, ThePagesReachEveryItemOfEveryKitchen) {
    for (int restaurant = 1; restaurant <= 10; ++restaurant) {
        SCOPED_TRACE(restaurant);
        Enter(restaurant, 0);
        const int count = UpgradeManager::UGTableItemCnt(restaurant);
        for (int item = 1; item <= count; ++item) {
            // Items 10 and 19 start a new page. With 22 items that makes three pages and two
            // presses.
            if (item > 1 && item % 9 == 1) Press("NextBtn");
            Tap(fmt::format("Item_{}", item));
            EXPECT_EQ(Text("UGTitle"), UpgradeManager::DishNames(restaurant, item));
            Press("UpgradeCloseS");
        }
        // On the last page there is nothing to turn to.
        EXPECT_FALSE(Shown("NextBtn"));
        // Goes back as many pages as were turned: 21 / 9 gives 2 for 22 items, and 8 / 9 gives 0
        // for 9.
        for (int page = (count - 1) / 9; page > 0; --page)
            Press("PrevBtn");
        EXPECT_FALSE(Shown("PrevBtn"));
        Tap("Item_1");
        EXPECT_EQ(Text("UGTitle"), UpgradeManager::DishNames(restaurant, 1));
    }
}

// Behind the sweets mansion's cards lie the lace mats of its kitchen, where the kitchen lays them, and as dim as the
// rest of its room.
TEST_F(UpgradeScreenTest, TheMansionsMatsLieBehindItsCardsAsInItsKitchen) {
    const std::array<std::string, 3> mats{"T10_BakingMat_0", "T10_BakingMat_1", "T10_SweetsMat"};
    // The kitchen is measured first, because `Pixels` reads the scene that is open, and entering
    // the upgrade screen leaves this one.
    Open("Table10", 10, 1, 1);
    std::vector<Rect> inKitchen;
    for (const std::string& mat : mats)
        inKitchen.push_back(Pixels(mat));
    Enter(10, 0);
    for (std::size_t k = 0; k < mats.size(); ++k) {
        EXPECT_TRUE(Shown(mats[k])) << mats[k];
        const Rect shown = Pixels(mats[k]);
        // The shifts of two opposite corners together stay under a pixel, which rules out a change
        // of place as well as of size.
        EXPECT_LT((shown.min - inKitchen[k].min).Length() + (shown.max - inKitchen[k].max).Length(), 1) << mats[k];
    }
    const Scene& scene = Driver().game->scenes.Current();
    const std::vector<Appearance> looks = DrawingOrder(scene.world, {.toPixels = scene.camera.WorldToPixels()});
    ASSERT_FALSE(looks.empty());
    // The last in drawing order lies on top, so the dimming covers the mats like the rest of the
    // room.
    EXPECT_EQ(looks.back().object->name, "Dusk") << looks.back().object->Path() << " is drawn over it";
}

} // namespace
} // namespace brimvalo
