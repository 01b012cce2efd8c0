#pragma once

#include <array>
#include <vector>

namespace brimvalo {

constexpr int SlotCount = 3;

// Dish codes by slot; 0 is no dish, or one that has been served.
using Dishes = std::array<int, SlotCount>;

// What the customers of one job will order.
struct OrderPlan {
    // The customers still to come who order one, two and three dishes.
    std::array<int, SlotCount> custMaxOrder{};
    // If set, every order has this many dishes or one more, and the pools above are not used.
    int leastDishes = 0;
    // Beginners get the menu's first dish twice as often as its second, and no other.
    bool favoursFirstDish = false;
    // This many customers come first, and each orders just the next dish of the menu.
    int scriptedOrders = 0;
    // The menu: the dish codes that may be ordered.
    std::vector<int> RndFoodAry;

    static OrderPlan OfCurrentJob();

    // Draws the order of the customer who has arrived as that number, from 1.
    Dishes GenerateOrder(int arrival);

private:
    int DrawSize();
    int DrawDish() const;
};

} // namespace brimvalo
