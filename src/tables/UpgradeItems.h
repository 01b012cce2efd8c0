/*
 * Holds the upgrade items of the ten restaurants as compile-time tables and gathers them in
 * `byRestaurant`, whose spans carry each list's own length. `UpgradeManager::Item` reaches a row
 * by subtracting 1 from the restaurant number and from the item number. A row gives two prices,
 * one per upgrade step, and three amounts, one per level from 0 to 2. Rows of type `QuantityTime`
 * add three working times; in other rows that column is left out and reads as zeros. In restaurant
 * 1, Toasters are item 2: 50 coins raise them from 2 to 3 and cut their time from 4 to 3 seconds.
 */
#pragma once

#include "tables/UpgradeManager.h"

#include <span>

// What each restaurant sells on its upgrade screen. An item's place in its list is its number in the saved game and
// in its kitchen, so new items go at the end.
namespace brimvalo::tables::items {

using enum UpgradeTypes;

// clang-format off
//   name                   type           prices        amounts       seconds
inline constexpr UpgradeItem restaurant1[] = {
    {"Bread",               Price,        { 100,  320}, { 5,  7,  9}},
    {"Toasters",            QuantityTime, {  50,  250}, { 2,  3,  4}, {4, 3, 2}},
    {"Plates",              Quantity,     {  70,  270}, { 2,  3,  4}},
    {"Eggs",                Price,        { 220,  370}, { 1,  2,  3}},
    {"Red Jam",             Price,        { 200,  450}, { 3,  4,  5}},
    {"Green Jam",           Price,        { 170,  420}, { 3,  4,  5}},
    {"White Cream",         Price,        { 300,  500}, { 2,  3,  5}},
    {"Coffee",              Price,        { 150,  350}, { 6,  8, 10}},
    {"Coffee Machine",      QuantityTime, { 120,  400}, { 1,  2,  3}, {4, 3, 2}},
};

// The type column, not the position, tells what a row's amounts mean, since the appliances and
// plates here follow the ingredients but stand among them in restaurant 1. `UpgradeValue(2, 7,
// Seconds, 1)` reads index 1 of `byRestaurant`, then row index 6, the Fry Pan, and returns 3. With
// `Amount` the same call also returns 3, this time as the number of pans.
inline constexpr UpgradeItem restaurant2[] = {
    {"PanCake",             Price,        { 200,  420}, { 5,  7,  9}},
    {"Purple Cream",        Price,        { 270,  520}, { 3,  4,  5}},
    {"Honey",               Price,        { 300,  650}, { 3,  4,  5}},
    {"Green Topping",       Price,        { 320,  470}, { 1,  2,  3}},
    {"White Topping",       Price,        { 400,  600}, { 2,  3,  5}},
    {"Juice",               Price,        { 250,  450}, { 6,  8, 10}},
    {"Fry Pan",             QuantityTime, { 150,  350}, { 2,  3,  4}, {4, 3, 2}},
    {"Plates",              Quantity,     { 170,  370}, { 2,  3,  4}},
    {"Juicer",              QuantityTime, { 220,  500}, { 1,  2,  3}, {4, 3, 2}},
};

// Prices are for single steps and don't include the earlier ones: the Donut costs 300 for level 1
// and another 620 for level 2, so 920 in all. `UpgradePrice(3, 1, 3)` looks at index 2 of a
// two-entry array and gets 0, which means that there is no such step, not that it is free.
inline constexpr UpgradeItem restaurant3[] = {
    {"Donut",               Price,        { 300,  620}, { 5,  7,  9}},
    {"Stove",               QuantityTime, { 200,  550}, { 2,  3,  4}, {4, 3, 2}},
    {"Plates",              Quantity,     { 270,  570}, { 2,  3,  4}},
    {"Hats",                Price,        { 420,  670}, { 3,  4,  5}},
    {"Green Cream",         Price,        { 400,  750}, { 4,  5,  6}},
    {"Chocolate Cream",     Price,        { 370,  720}, { 4,  5,  6}},
    {"Eyes",                Price,        { 500,  800}, { 3,  4,  5}},
    {"Pretzel",             Price,        { 350,  750}, { 6,  8, 10}},
    {"Pretzels Box",        QuantityTime, { 320,  700}, { 1,  2,  3}, {4, 3, 2}},
};

// A row may cover two ingredients, as Veggies & Cheese does, and they then share one price and one
// amount. Ingredient amounts add up within a dish: one that contains Burger Buns and Tikki gets 4
// + 5 = 9 coins from them at level 0 and 6 + 9 = 15 at level 2. The two appliances have working
// times of their own, here 6, 4 and 2 seconds.
inline constexpr UpgradeItem restaurant4[] = {
    {"Noodles",             Price,        { 300, 1200}, { 5,  7,  9}},
    {"White Cream",         Price,        { 400, 1200}, { 3,  4,  5}},
    {"Eggs",                Price,        { 400, 1200}, { 3,  4,  5}},
    {"Sausages",            Price,        { 450, 1400}, { 2,  3,  4}},
    {"Burger Buns",         Price,        { 250, 1000}, { 4,  5,  6}},
    {"Tikki",               Price,        { 200,  800}, { 5,  7,  9}},
    {"Veggies & Cheese",    Price,        { 500, 1500}, { 3,  4,  5}},
    {"Red Sauce",           Price,        { 600, 1800}, { 4,  6,  8}},
    {"Choco Cream",         Price,        { 600, 1800}, { 4,  6,  8}},
    {"Noodle Cooker",       QuantityTime, { 150,  500}, { 1,  2,  3}, {6, 4, 2}},
    {"Tikki Fry Pan",       QuantityTime, { 250,  800}, { 1,  2,  3}, {6, 4, 2}},
    {"Noodle Plates",       Quantity,     { 200,  600}, { 1,  2,  3}},
    {"Burger Plates",       Quantity,     { 300,  900}, { 1,  2,  3}},
};

// Names are for display and don't identify an item, because they recur with other values. Bread
// here costs 350 and 1100 and adds 4, 5 or 6 coins, while Bread in restaurant 1 costs 100 and 320
// and adds 5, 7 or 9. Look items up by restaurant and item number together.
inline constexpr UpgradeItem restaurant5[] = {
    {"Bread",               Price,        { 350, 1100}, { 4,  5,  6}},
    {"Tikki",               Price,        { 300,  900}, { 5,  7,  9}},
    {"Stove",               QuantityTime, { 350, 1000}, { 1,  2,  3}, {7, 5, 3}},
    {"Sandwich Paltes",     Quantity,     { 400, 1100}, { 1,  2,  3}},
    {"Tomato & Cheese",     Price,        { 600, 1600}, { 3,  4,  5}},
    {"Red Cream",           Price,        { 700, 1900}, { 4,  5,  7}},
    {"Green Cream",         Price,        { 700, 1900}, { 4,  5,  7}},
    {"Potato Chopper",      Price,        { 400, 1300}, { 5,  8, 10}},
    {"Fryer",               QuantityTime, { 400,  900}, { 1,  2,  3}, {7, 5, 3}},
    {"French Fry Plates",   Quantity,     { 300,  800}, { 1,  2,  3}},
    {"Yellow Cream",        Price,        { 600, 1800}, { 3,  4,  5}},
    {"Purple Cream",        Price,        { 650, 1900}, { 4,  5,  6}},
};

// The Soup Wok stands after the plates as item 14, apart from the ovens at 10 and 11. Moving it up
// beside them would make it item 12 and push Garlic Bread Plates to 13, so a level saved for those
// plates would then be read as the wok's. Black Olive and Green Olive have equal numbers but are
// two items, bought separately.
inline constexpr UpgradeItem restaurant6[] = {
    {"Bread",               Price,        { 700, 2800}, { 5,  7,  9}},
    {"Red Chili",           Price,        {1000, 4000}, { 2,  4,  6}},
    {"Capsicum & Olives",   Price,        {1200, 4800}, { 3,  5,  7}},
    {"Corn",                Price,        {1200, 4800}, { 3,  5,  7}},
    {"Pizza",               Price,        { 800, 3200}, { 5,  7,  9}},
    {"Black Olive",         Price,        {1100, 4400}, { 3,  5,  7}},
    {"Green Olive",         Price,        {1100, 4400}, { 3,  5,  7}},
    {"Pepperoni",           Price,        { 350, 1300}, { 3,  4,  5}},
    {"Soup",                Price,        { 900, 3600}, { 4,  6,  8}},
    {"Garlic Bread Oven",   QuantityTime, { 500, 2000}, { 1,  2,  3}, {7, 5, 3}},
    {"Pizza Oven",          QuantityTime, { 300, 1200}, { 1,  2,  3}, {7, 5, 3}},
    {"Garlic Bread Plates", Quantity,     { 600, 2400}, { 1,  2,  3}},
    {"Pizza Plates",        Quantity,     { 400, 1600}, { 1,  2,  3}},
    {"Soup Wok",            QuantityTime, { 500, 2000}, { 1,  2,  3}, {7, 5, 3}},
};

// Both dishes with cheese have their own row: Pasta Cheese is item 5 and Hotdog Cheese item 11,
// with equal amounts but a second step of 1900 against 1700. An ingredient and its appliance are
// separate items too. `UpgradeValue(7, 14, Seconds, 1)` gives 0 for Sushi, which has no working
// time, and 3 for the Sushi Maker at item 15.
inline constexpr UpgradeItem restaurant7[] = {
    {"Pasta",               Price,        { 500, 1400}, { 5,  8, 10}},
    {"Cooker/Stove",        QuantityTime, { 500, 1200}, { 1,  2,  3}, {7, 5, 3}},
    {"Pasta Plates",        Quantity,     { 400,  900}, { 1,  2,  3}},
    {"Blue Cream",          Price,        { 700, 1900}, { 3,  4,  5}},
    {"Pasta Cheese",        Price,        { 700, 1900}, { 3,  4,  5}},
    {"Smileys",             Price,        { 800, 2000}, { 4,  5,  6}},
    {"Hotdog Buns",         Price,        { 450, 1200}, { 3,  4,  5}},
    {"Sausages",            Price,        { 400, 1000}, { 5,  7,  9}},
    {"Pan/Stove",           QuantityTime, { 450, 1100}, { 1,  2,  3}, {7, 5, 3}},
    {"Hotdog Plates",       Quantity,     { 500, 1200}, { 1,  2,  3}},
    {"Hotdog Cheese",       Price,        { 700, 1700}, { 3,  4,  5}},
    {"Olives",              Price,        { 800, 2000}, { 4,  6,  8}},
    {"Ketchup",             Price,        { 800, 2000}, { 4,  6,  8}},
    {"Sushi",               Price,        { 500, 1200}, { 5,  7,  9}},
    {"Sushi Maker",         QuantityTime, { 450, 1100}, { 1,  2,  3}, {4, 3, 2}},
};

// Row by row, the types and prices equal those of restaurant 6, while several amounts differ: item
// 2 adds 4, 6 or 8 coins here and 2, 4 or 6 there. Nothing in the code ties the two tables
// together, so a price changed in one stays as it was in the other unless it is edited there as
// well.
inline constexpr UpgradeItem restaurant8[] = {
    {"Mummy Jalapeno",      Price,        { 700, 2800}, { 5,  7,  9}},
    {"Red Dip",             Price,        {1000, 4000}, { 4,  6,  8}},
    {"Orange Dip",          Price,        {1200, 4800}, { 4,  6,  8}},
    {"Green Apple",         Price,        {1200, 4800}, { 3,  5,  7}},
    {"Crab",                Price,        { 800, 3200}, { 5,  7,  9}},
    {"Blue Cream",          Price,        {1100, 4400}, { 3,  5,  7}},
    {"Asparagus",           Price,        {1100, 4400}, { 4,  6,  8}},
    {"Shell",               Price,        { 350, 1300}, { 4,  6,  8}},
    {"Soup",                Price,        { 900, 3600}, { 3,  5,  7}},
    {"Oven",                QuantityTime, { 500, 2000}, { 1,  2,  3}, {7, 5, 3}},
    {"Fryer",               QuantityTime, { 300, 1200}, { 1,  2,  3}, {7, 5, 3}},
    {"Jalapeno Plates",     Quantity,     { 600, 2400}, { 1,  2,  3}},
    {"Crab Plates",         Quantity,     { 400, 1600}, { 1,  2,  3}},
    {"Soup Wok",            QuantityTime, { 500, 2000}, { 1,  2,  3}, {7, 5, 3}},
};

// Steps aren't even, so read the value for the level in question instead of working it out from
// another. The Pie Ovens' second step costs eight times the first, 4000 against 500, and Green
// Hands gain 1 coin at level 1 but 2 more at level 2. Working times vary within the table as well:
// 7, 5, 3 for the ovens and fryer, 4, 3, 2 for the grill and juice machine.
inline constexpr UpgradeItem restaurant9[] = {
    {"Pie",                 Price,        {1200, 4800}, { 8, 10, 12}},
    {"Pie Ovens",           QuantityTime, { 500, 4000}, { 1,  2,  3}, {7, 5, 3}},
    {"Pie Plates",          Quantity,     { 800, 4500}, { 1,  2,  3}},
    {"Red Cream",           Price,        {1300, 4000}, { 3,  5,  6}},
    {"Purple Cream",        Price,        {1300, 4000}, { 3,  5,  6}},
    {"Green Hands",         Price,        {1500, 4200}, { 2,  3,  5}},
    {"Skulls",              Price,        {1500, 4200}, { 2,  3,  5}},
    {"Cookies",             Price,        {1200, 4800}, {10, 12, 14}},
    {"Cookie Fryer",        QuantityTime, {1000, 4500}, { 1,  2,  3}, {7, 5, 3}},
    {"Cookie Plates",       Quantity,     {1200, 4500}, { 1,  2,  3}},
    {"White Cream",         Price,        {1500, 4200}, { 2,  3,  5}},
    {"Green Cream",         Price,        {1500, 4200}, { 2,  3,  5}},
    {"Octopus",             Price,        {1600, 4500}, { 1,  2,  3}},
    {"Bat",                 Price,        {1600, 4500}, { 1,  2,  3}},
    {"Marshmallow",         Price,        {1800, 4000}, { 5,  7,  9}},
    {"Marshmallow Grill",   QuantityTime, {1000, 3800}, { 1,  2,  3}, {4, 3, 2}},
    {"Juice",               Price,        {1500, 3500}, { 4,  6,  8}},
    {"Juice Machine",       QuantityTime, { 800, 3000}, { 1,  2,  3}, {4, 3, 2}},
};

// The longest list, with 22 rows; `UGTableItemCnt(10)` takes that from the span, so no count needs
// updating when a row is added. Item 23 reads as an empty item of type `None`. A further
// restaurant needs `RestaurantCount` raised along with its entry in `byRestaurant`: an eleventh
// entry alone doesn't compile, and a raised count alone leaves an empty list at the end.
inline constexpr UpgradeItem restaurant10[] = {
    {"Waffle",              Price,        {1300, 5000}, { 8, 10, 12}},
    {"Red Cream",           Price,        {1400, 4200}, { 3,  5,  6}},
    {"Black Cream",         Price,        {1400, 4200}, { 3,  5,  6}},
    {"Blueberry",           Price,        {1600, 4500}, { 2,  3,  5}},
    {"Strawberry",          Price,        {1600, 4500}, { 2,  3,  5}},
    {"Baguette",            Price,        {1300, 5000}, {10, 12, 14}},
    {"Purple Cream",        Price,        {1600, 4500}, { 2,  3,  5}},
    {"Caramel",             Price,        {1600, 4500}, { 2,  3,  5}},
    {"Pineapple",           Price,        {1700, 4800}, { 1,  2,  3}},
    {"Kiwi",                Price,        {1700, 4800}, { 1,  2,  3}},
    {"Cupcake",             Price,        {1800, 5000}, { 5,  7,  9}},
    {"Brain Cream",         Price,        {1000, 3000}, { 2,  3,  4}},
    {"Choco Cream",         Price,        {1000, 3000}, { 2,  3,  4}},
    {"Apple Candy",         Price,        {1800, 4800}, { 6,  8, 10}},
    {"Orange Cream",        Price,        {1100, 3500}, { 2,  3,  4}},
    {"Dark Choco Cream",    Price,        {1100, 3500}, { 2,  3,  4}},
    {"Waffle Oven",         QuantityTime, { 700, 4500}, { 1,  2,  3}, {7, 5, 3}},
    {"Baguette Oven",       QuantityTime, {1200, 4800}, { 1,  2,  3}, {7, 5, 3}},
    {"Waffle Plates",       Quantity,     {1000, 4500}, { 1,  2,  3}},
    {"Baguette Plates",     Quantity,     {1300, 5000}, { 1,  2,  3}},
    {"Cupcake Plates",      Quantity,     {1500, 5500}, { 1,  2,  3}},
    {"Apple Candy Plates",  Quantity,     {1500, 5500}, { 1,  2,  3}},
};
// clang-format on

inline constexpr std::array<std::span<const UpgradeItem>, RestaurantCount> byRestaurant{
    restaurant1, restaurant2, restaurant3, restaurant4, restaurant5,
    restaurant6, restaurant7, restaurant8, restaurant9, restaurant10};

} // namespace brimvalo::tables::items
