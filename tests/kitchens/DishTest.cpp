/*
 * Makes each dish of the table by tapping its trays, serves it to a customer and checks the money
 * and the achievements it brings. The tests run once for each restaurant and pick out that
 * restaurant's courses. Upgrades and the instant cooker are stored first, since the table's prices
 * and the short waits between taps count on them. Then each dish gets a kitchen of its own, in
 * which customers order nothing else.
 */
#include "kitchens/KitchenTest.h"

#include "core/Keys.h"

namespace brimvalo {
namespace {

// `code` is the number by which customers order the dish, and `price` is what one of them pays.
// The toppings are tray names split by spaces, tapped from left to right. A code listed twice has
// its toppings in both orders, which must give the same dish at the same price.
struct Dish {
    int code, price;
    std::string toppings;
};

// Dishes that share a base, a plate and the achievements they count towards.
struct Course {
    int restaurant;
    std::string base; // The taps that put the plain dish on `plate`; none if a machine does.
    // Tapped last, to serve the dish. For a machine it is the holder that the machine fills, and
    // the only thing tapped.
    std::string plate;
    // Each of these goes up by one for every dish served, whichever dish of the course it is.
    std::vector<int> achievements;
    std::vector<Dish> dishes;
};

// The prices are for each item at the upgrade level of its number modulo 3, which tells items of equal worth apart.
const std::vector<Course> Courses{
    {1,
     "Bread Toasters_0",
     "Plates_0",
     {17},
     {{1, 7}, {2, 12, "RJam"}, {3, 10, "GJam"}, {4, 15, "RJam WCream"}, {5, 12, "GJam Eggs"}}},
    {1, "", "CPlates_0", {5, 18}, {{6, 10}}},
    {2,
     "BatterBowl FryPan_0",
     "Plates_0",
     {19},
     {{1, 7},
      {2, 12, "PurpleCream"},
      {3, 10, "HoneyCream"},
      {4, 14, "PurpleCream Topping_1"},
      {5, 15, "HoneyCream Topping_2"}}},
    {2, "", "JuiceCups_0", {20, 5}, {{6, 6}}},
    {3,
     "TDonut SDonuts_0",
     "DPlates_0",
     {21},
     {{1, 7}, {2, 13, "GCream"}, {3, 11, "CCream"}, {4, 17, "GCream Eyes"}, {5, 15, "CCream Hats"}}},
    {3, "", "PPlates_0", {22}, {{6, 10}}},
    {4,
     "NoodHolder FryPan_1_0",
     "Plates_1_0",
     {23},
     {{1, 7}, {2, 12, "WhiteCream"}, {3, 10, "EggBowl"}, {4, 15, "WhiteCream SausageTopping"}}},
    {4,
     "BunPick RawTikki FryPan_2_0",
     "Plates_2_0",
     {24},
     {{5, 11},
      {6, 15, "VegCheese"},
      {7, 19, "RedChillCheese"},
      {8, 15, "ChocoCream"},
      {9, 23, "VegCheese RedChillCheese"},
      {9, 23, "RedChillCheese VegCheese"},
      {10, 19, "VegCheese ChocoCream"},
      {10, 19, "ChocoCream VegCheese"}}},
    {5,
     "TBread TTikki SPans_0",
     "SPlates_0",
     {25},
     {{1, 14},
      {2, 19, "GCream"},
      {3, 18, "RCream"},
      {4, 19, "TomCheese"},
      {5, 24, "TomCheese GCream"},
      {5, 24, "GCream TomCheese"},
      {6, 23, "TomCheese RCream"},
      {6, 23, "RCream TomCheese"}}},
    {5,
     "PotatoM SFries_0",
     "FPlates_0",
     {26},
     {{7, 10}, {8, 14, "PCream"}, {9, 15, "YCream"}, {10, 19, "YCream PCream"}, {10, 19, "PCream YCream"}}},
    {6,
     "GBRaw FryPan_1_0",
     "Plates_1_0",
     {27},
     {{1, 7},
      {2, 13, "RChily"},
      {3, 10, "CapsicumOlive"},
      {4, 12, "BabyCorn"},
      {5, 15, "CapsicumOlive BabyCorn"},
      {5, 15, "BabyCorn CapsicumOlive"}}},
    {6, "", "ServeSoup_0", {29}, {{6, 4}}},
    {6,
     "PizTray FryPan_2_0",
     "Plates_2_0",
     {28},
     {{7, 9},
      {8, 12, "BlackOlive"},
      {9, 14, "GreenOlive"},
      {10, 14, "PeproniPlate"},
      {11, 17, "BlackOlive GreenOlive"},
      {11, 17, "GreenOlive BlackOlive"}}},
    {7,
     "TPasta SCookers_0",
     "PPlates_0",
     {30},
     {{1, 8},
      {2, 12, "TBCream"},
      {3, 13, "TPCheese"},
      {4, 12, "TSmileys"},
      {5, 17, "TBCream TPCheese"},
      {5, 17, "TPCheese TBCream"},
      {6, 17, "TPCheese TSmileys"},
      {6, 17, "TSmileys TPCheese"}}},
    {7,
     "TBuns TSausage SPans_0",
     "HDPlates_0",
     {31},
     {{7, 13},
      {8, 18, "THDCheese"},
      {9, 17, "TOlives"},
      {10, 19, "TKetchup"},
      {11, 24, "THDCheese TKetchup"},
      {11, 24, "TKetchup THDCheese"},
      {12, 22, "THDCheese TOlives"},
      {12, 22, "TOlives THDCheese"},
      {13, 23, "TOlives TKetchup"},
      {13, 23, "TKetchup TOlives"}}},
    {7, "", "SPlates_0", {32}, {{14, 9}}},
    {8,
     "Raw_MJ FryPan_1_0",
     "Plates_1_0",
     {33},
     {{1, 7},
      {2, 15, "MJ_Top_1"},
      {3, 11, "MJ_Top_2"},
      {4, 12, "MJ_Top_3"},
      {5, 20, "MJ_Top_1 MJ_Top_3"},
      {5, 20, "MJ_Top_3 MJ_Top_1"},
      {6, 16, "MJ_Top_2 MJ_Top_3"},
      {6, 16, "MJ_Top_3 MJ_Top_2"}}},
    {8, "", "ServeSoup_0", {29}, {{7, 3}}},
    {8,
     "Raw_Crab FryPan_2_0",
     "Plates_2_0",
     {34},
     {{8, 9},
      {9, 12, "Crab_Top_1"},
      {10, 15, "Crab_Top_2"},
      {11, 17, "Crab_Top_3"},
      {12, 18, "Crab_Top_1 Crab_Top_2"},
      {12, 18, "Crab_Top_2 Crab_Top_1"},
      {13, 20, "Crab_Top_1 Crab_Top_3"},
      {13, 20, "Crab_Top_3 Crab_Top_1"}}},
    {9,
     "TPieDough POvens_0",
     "PPlates_0",
     {35},
     {{1, 10}, {2, 15, "TRCream"}, {3, 16, "TPCream"}, {4, 17, "TRCream TGHands"}, {5, 19, "TPCream TSkulls"}}},
    {9,
     "TCookies FCookies_0",
     "CPlates_0",
     {36},
     {{6, 14}, {7, 16, "TGCream"}, {8, 19, "TWCream"}, {9, 18, "TGCream TOctopus"}, {10, 22, "TWCream TBat"}}},
    {9, "", "JGlasses_0", {37, 5}, {{11, 8}}},
    {9, "", "MPlates_0", {38}, {{12, 5}}},
    {10,
     "WafBatter FryPan_1_0",
     "Plates_1_0",
     {39},
     {{1, 10}, {2, 16, "WafTop_1"}, {3, 13, "WafTop_2"}, {4, 19, "WafTop_1 WafTop_3"}, {5, 18, "WafTop_2 WafTop_4"}}},
    {10, "CupCakeHolder", "Plates_3_0", {41}, {{6, 9}, {7, 11, "CpCk_Topp_1"}, {8, 12, "CpCk_Topp_2"}}},
    {10, "AppleCandyHolder", "Plates_4_0", {42}, {{9, 10}, {10, 12, "AplCnd_Topp_1"}, {11, 13, "AplCnd_Topp_2"}}},
    {10,
     "RawBread FryPan_2_0",
     "Plates_2_0",
     {40},
     {{12, 10},
      {13, 13, "BreadTop_1"},
      {14, 15, "BreadTop_2"},
      {15, 14, "BreadTop_1 BreadTop_3"},
      {16, 17, "BreadTop_2 BreadTop_4"}}},
};

class DishTest : public KitchenTest, public testing::WithParamInterface<int> {
protected:
    // Serves the whole order of the customer in seat 1, one dish after another on the same plate.
    // The caller must have stored the upgrades and armed the instant cooker, because nothing here
    // waits for food to cook.
    void MakeAndServe(const Course& course, const Dish& dish) {
        constexpr int FullMenuLevel = 12, PromptServiceBonus = 7;
        // The counts outlast a kitchen, so the dishes of a course made earlier would otherwise be
        // added to this one's.
        for (const int achievement : course.achievements)
            Store(keys::AchievementCount(achievement), 0);
        // Takes the first job from level 12 on with one of these targets, under which the top
        // panel can be compared with money. By level 12 the last trays have come out, so every
        // topping in the table can be tapped.
        Begin(course.restaurant, {TargetTypes::Price, TargetTypes::Garbage, TargetTypes::Overcook}, FullMenuLevel);
        OfferOnly(dish.code);

        // Customers order more than one dish at times, and the pay and the counts below both scale
        // with this number.
        const int ordered = AwaitOrder(1);
        for (int served = 0; served < ordered; ++served) {
            // Toast needs the longer wait: it is still on its way to the plate 0.25 s after the
            // tap and has arrived by 0.55 s. With an empty base this taps nothing and does not
            // wait.
            Taps(course.base, course.restaurant == 1 ? Settle : 0.35f);
            Taps(dish.toppings, 0.35f);
            // A machine needs the longer wait to fill its holder again before the next dish of the
            // order is tapped.
            Taps(course.plate, course.base.empty() ? 1 : 0.3f);
        }
        Wait(1);
        // The bonus comes once for the customer, not once for each dish: two plain toasts at 7
        // make 2 * 7 + 7 = 21.
        EXPECT_EQ(Progress(), ordered * dish.price + PromptServiceBonus);
        for (const int achievement : course.achievements)
            EXPECT_EQ(Achievement(achievement), ordered);
    }
};

TEST_P(DishTest, EveryDishIsMadeServedAndPaidFor) {
    const int restaurant = GetParam();
    // Items 1, 2, 3 and 4 get the levels 1, 2, 0 and 1. The prices in the table hold for just this
    // pattern, so a change here means working all of them out again.
    for (int item = 1; item <= UpgradeManager::UGTableItemCnt(restaurant); ++item)
        Store(keys::UpgradeStatus(restaurant, item), item % 3);
    Arm(InstantCooker);

    for (const Course& course : Courses) {
        if (course.restaurant != restaurant) continue;
        for (const Dish& dish : course.dishes) {
            SCOPED_TRACE(fmt::format("dish {}: {}", dish.code, dish.toppings));
            MakeAndServe(course, dish);
        }
    }
}

// Range leaves out its end, hence the + 1 that takes in the last restaurant.
INSTANTIATE_TEST_SUITE_P(Restaurant, DishTest, testing::Range(1, RestaurantCount + 1),
                         testing::PrintToStringParamName());

} // namespace
} // namespace brimvalo
