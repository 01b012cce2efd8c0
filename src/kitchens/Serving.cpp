/*
 * Matches dishes with the customers' orders, prices them and passes them to the customer flow. A
 * dish served by hand looks for one order and flies to its bubble, while both boosters go through
 * Boost with a list of seats and serve without a flight. Prices come from the recipe's items,
 * unless the kitchen's options bring a price of their own.
 */
#include "kitchens/Serving.h"

#include "core/GlobalManager.h"
#include "core/Keys.h"
#include "core/Progress.h"
#include "core/SoundManager.h"
#include "engine/StoredSettings.h"
#include "kitchens/Kitchen.h"
#include "kitchens/Recipes.h"
#include "level/TopPanelManager.h"

namespace brimvalo {

namespace {

constexpr float ServeFlightSeconds = 0.25f;

} // namespace

bool Serving::ServeByHand(int dish, Vec2 from, const std::vector<int>& achievements) {
    CustomerFlow& customers = kitchen.customers;
    const std::optional<OrderSlot> order = customers.FindOrder(dish);
    // Nothing has been counted, played or launched yet, so a dish nobody wants has no effect.
    if (!order) return false;

    if (kitchen.options.keepsScore)
        for (const int achievement : achievements)
            CountForAchievements({achievement});
    PlayEffect("Sounds/PA_ServeSnd");

    OrderBubble& bubble = customers.OrderPop(order->seat);
    SceneObject& flying = kitchen.wiring.ServeObject(kitchen.object);
    flying.SetSprite(DishSprite(kitchen.menu.restaurant, dish));
    // Runs after this method has returned, so the slot is copied, and the flying object and the
    // bubble must last until the landing.
    const auto land = [&flying, &bubble, slot = order->slot] {
        flying.Remove();
        bubble.ShowTick(slot);
    };
    kitchen.object.Start(CommonClass::MoveTo(flying, from, bubble.Object().WorldPosition(), ServeFlightSeconds, land));

    // The order is settled at once; only its tick waits for the flight.
    customers.Serve(*order, GetCoinsEarned(dish));
    return true;
}

// Items worth 3 and 2 make a dish of 5, or 10 with Double Earning. A price from the options is
// returned as it is, without doubling.
int Serving::GetCoinsEarned(int dish) const {
    if (kitchen.options.price) return kitchen.options.price(dish);
    int price = 0;
    for (const int item : IngredientsOf(kitchen.menu, dish))
        price += UpgradedAmount(kitchen.menu.restaurant, item);
    return IsArmed(DoubleEarning) ? 2 * price : price;
}

void Serving::InstaBoostCall() {
    const auto seats = kitchen.customers.UrgencyOrder();
    const auto first = std::ranges::find_if(seats, [this](int seat) { return kitchen.customers.Accepts(seat); });
    // With nobody to serve the list is empty, and Boost spends nothing.
    Boost(InstantServe, first == seats.end() ? std::vector<int>{} : std::vector{*first});
}

void Serving::MagicBoostCall() {
    Boost(MagicServe, {0, 1, 2});
}

void Serving::Boost(int booster, const std::vector<int>& seats) {
    PlayTapSound();
    // The stock is checked before the orders, so an empty one opens the shop even when nobody
    // waits. Kitchens that keep no score neither check nor use up stock.
    if (kitchen.options.keepsScore && Settings().GetInt(keys::Booster(booster)) < 1) {
        Time().timeScale = 0;
        return OpenShop();
    }

    CustomerFlow& customers = kitchen.customers;
    // The open orders are gathered before any is served, so serving one can't change which others
    // are found.
    std::vector<OrderSlot> open;
    for (const int seat : seats)
        for (int slot = 0; slot < 3; ++slot)
            if (customers.Accepts(seat) && customers.Order(seat, slot) > 0) open.push_back({seat, slot});
    if (open.empty()) return;

    PlayEffect("Sounds/PSnd1");
    if (kitchen.options.keepsScore) {
        Settings().Add(keys::Booster(booster), -1);
        TopPanelManager::instance->ShowStocks();
    }
    for (const OrderSlot order : open) {
        customers.OrderPop(order.seat).Sparkle();
        customers.Serve(order, GetCoinsEarned(customers.Order(order.seat, order.slot)));
    }
}

} // namespace brimvalo
