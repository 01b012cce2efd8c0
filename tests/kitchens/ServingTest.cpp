/*
 * Plays coffee orders in restaurant 1 and checks who is served, what the kitchen shows and what a
 * booster costs. The shared setup seats three customers and keeps what they ordered, from which
 * the expected earnings are worked out. The last three tests store unusual stocks or upgrade
 * levels before the kitchen begins, then check how it reads them.
 */
#include "kitchens/KitchenTest.h"

#include "core/Keys.h"

namespace brimvalo {
namespace {

class ServingTest : public KitchenTest {
protected:
    // Three customers wait for coffee, and their patience runs.
    void SeatThree() {
        Begin(1, {TargetTypes::Price}, 4);
        OfferOnly(6);
        for (int seat = 1; seat <= 3; ++seat)
            ordered[seat - 1] = AwaitOrder(seat);
    }

    // Coffees ordered by seat, with seat 1 at index 0.
    std::array<int, 3> ordered{};
};

TEST_F(ServingTest, ADishFliesToTheCustomerWithTheLeastPatienceLeft) {
    SeatThree();
    // Seat 1's next customer is the last to come, so seat 2 is the most urgent then.
    Taps("Extra1");
    AwaitOrder(1);
    Tap("CCups_0");
    EXPECT_EQ(Sprite("ServeObject"), "T1_CustItem6");
    // The order is ticked off when the dish lands, not when the cup is tapped.
    EXPECT_FALSE(Shown("PA_CustPop2/PA_Cust_Tick1"));
    Wait(0.3f);
    EXPECT_FALSE(Exists("ServeObject"));
    EXPECT_TRUE(Shown("PA_CustPop2/PA_Cust_Tick1"));
    EXPECT_FALSE(Shown("PA_CustPop1/PA_Cust_Tick1"));
}

TEST_F(ServingTest, InstantServeTakesOneCustomerAndMagicServeAllForOneBoosterEach) {
    Arm(DoubleEarning);
    SeatThree();
    Taps("Extra1", 0.9f);
    EXPECT_TRUE(!IsWaiting(1) && IsWaiting(2) && IsWaiting(3));
    Taps("Extra2", 0.9f);
    EXPECT_TRUE(!IsWaiting(2) && !IsWaiting(3));

    // The bonus comes once for a customer, not for a dish: with one coffee each, 3 * 12 + 3 * 2 =
    // 42.
    constexpr int DoubledCoffee = 12, PromptServiceBonus = 2;
    EXPECT_EQ(Progress(), (ordered[0] + ordered[1] + ordered[2]) * DoubledCoffee + 3 * PromptServiceBonus);
    EXPECT_EQ(Stored(keys::Booster(InstantServe)), 2);
    EXPECT_EQ(Text("Extra2/E2Count/Text"), "2");
    EXPECT_TRUE(Shown("CCups_0"));
    EXPECT_EQ(Achievement(18), 0);
}

TEST_F(ServingTest, ABoosterThatServesNobodyCostsNothing) {
    Begin(1);
    Wait(1);
    Taps("Extra1 Extra2");
    EXPECT_EQ(TimesPlayed("Sounds/ButtonTapSFX"), 2);
    EXPECT_EQ(Stored(keys::Booster(InstantServe)), 3);
    EXPECT_EQ(Stored(keys::Booster(MagicServe)), 3);
}

TEST_F(ServingTest, AnEmptyStockOpensTheShopInstead) {
    Store(keys::Booster(MagicServe), 0);
    SeatThree();
    Taps("Extra2");
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Exists("ShopScreen/Canvas"));
    EXPECT_TRUE(IsWaiting(1));
    EXPECT_EQ(Stored(keys::Booster(MagicServe)), 0);
}

// Only an edited save holds a debt, and it is no stock at all.
TEST_F(ServingTest, AStockInDebtShowsAsNone) {
    Store(keys::Booster(InstantServe), -3);
    // The lowest int has no positive counterpart, so merely flipping the sign would overflow.
    Store(keys::Booster(MagicServe), std::numeric_limits<int>::min());
    Begin(1);
    EXPECT_EQ(Text("Extra1/E1Count/Text"), "0");
    EXPECT_EQ(Text("Extra2/E2Count/Text"), "0");
}

TEST_F(ServingTest, AnUpgradeLevelOutOfRangeReadsAsTheNearestOne) {
    // Stations are numbered from 0: level 99 reads as the top one and shows Toasters_3, while -4
    // reads as the lowest and stops at Plates_1.
    Store(keys::UpgradeStatus(1, 2), 99);
    Store(keys::UpgradeStatus(1, 3), -4);
    Begin(1);
    EXPECT_TRUE(Shown("Toasters_3"));
    EXPECT_TRUE(Shown("Plates_1"));
    EXPECT_FALSE(Shown("Plates_2"));
}

} // namespace
} // namespace brimvalo
