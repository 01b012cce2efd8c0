#pragma once

#include "core/Progress.h"
#include "support/GameTest.h"

namespace brimvalo {

// Plays a kitchen.
class KitchenTest : public GameTest {
protected:
    // Longer than any hand-over or topping, and than a double tap may take.
    static constexpr float Settle = 0.6f;

    void UpgradeAll(int restaurant, int level);
    void Arm(Booster booster, bool armed = true);

    // Opens the job and stops in the frame in which the target pop-up has closed by itself.
    void Begin(int restaurant, int level = 1, int job = 1);
    // The same for the first job from that level on whose target is of one of those types.
    void Begin(int restaurant, std::vector<TargetTypes> types, int fromLevel = 1);
    // From now on every customer orders only that dish.
    void OfferOnly(int dish);
    // Until the customer of that seat, from 1, waits for food. Returns how many dishes they have ordered.
    int AwaitOrder(int seat);
    bool IsWaiting(int seat);

    // Taps each of the names, which are split by spaces, and waits after each.
    void Taps(const std::string& names, float wait = Settle);
    // What the top panel counts towards the target.
    int Progress() { return std::stoi(Text("ProgCountText")); }
    int Achievement(int number);
    int Burns() { return Achievement(11); }
    int Discards() { return Achievement(12); }
};

} // namespace brimvalo
