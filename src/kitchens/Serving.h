#pragma once

#include "level/CustomerFlow.h"

namespace brimvalo {

class Kitchen;

// Gets dishes to the customers, by hand or by booster, and prices them.
class Serving {
public:
    explicit Serving(Kitchen& kitchen) : kitchen(kitchen) {}

    // Sends the dish flying to the most urgent customer who waits for it. False if nobody does.
    bool ServeByHand(int dish, Vec2 from, const std::vector<int>& achievements);

    // Serves the whole order of the most urgent customer.
    void InstaBoostCall();
    // Serves every waiting customer.
    void MagicBoostCall();

private:
    int GetCoinsEarned(int dish) const;
    void Boost(int booster, const std::vector<int>& seats);

    Kitchen& kitchen;
};

} // namespace brimvalo
