#pragma once

#include "screens/ScreenTest.h"

namespace brimvalo {

// Plays jobs with an endless stock of the serving boosters, so that no cooking is needed.
class LevelTest : public ScreenTest {
protected:
    // Returns as the target pop-up closes.
    void Play(int level, int job, int restaurant = 1) {
        Store("BOOSTER4", 999);
        Store("BOOSTER5", 999);
        Open(fmt::format("Table{}", restaurant), restaurant, level, job);
        WaitUntil([&] { return !Paused(); });
    }

    static std::string Bubble(int seat) { return fmt::format("PA_CustPop{}", seat); }
    bool Waits(int seat) { return Tag(Bubble(seat)) == "Cust_Active"; }
    float Patience(int seat) { return Fill(Bubble(seat) + "/PA_Cust_ProgB"); }

    std::vector<std::string> DishesAt(int seat) {
        std::vector<std::string> dishes;
        for (int slot = 1; slot <= 3; ++slot)
            if (const auto icon = fmt::format("{}/PA_Order{}", Bubble(seat), slot); Shown(icon))
                dishes.push_back(Sprite(icon));
        return dishes;
    }

    // Those who are on their way to that seat, or at it.
    std::vector<SceneObject*> CustomersOf(int seat) {
        auto found = AllObjects();
        std::erase_if(found, [&](SceneObject* object) { return object->tag != fmt::format("Cust_{}", seat); });
        return found;
    }

    // Serves each customer whose patience is down to that, until a pop-up shows or `most` are served. Returns their
    // orders.
    std::vector<std::vector<std::string>> ServeAt(float patience, std::size_t most = 999) {
        std::vector<std::vector<std::string>> orders;
        WaitUntil(
            [&] {
                for (int seat = 1; seat <= 3 && !Paused() && orders.size() < most; ++seat) {
                    if (!Waits(seat) || Patience(seat) > patience) continue;
                    orders.push_back(DishesAt(seat));
                    Tap("Extra1");
                }
                return Paused() || orders.size() == most;
            },
            600);
        return orders;
    }

    // Returns the title of the second chance that it leads to.
    std::string WaitForOffer() {
        WaitUntil([&] { return Shown("CustLeft"); }, 600);
        return Text("CLTitle");
    }

    void WaitForLevelMap() {
        WaitUntil([&] { return SceneName() == "SubLevelScreen"; }, 0.5f);
    }

    int Achievement(int number) { return Stored(fmt::format("ACHMT_COUNT{}", number)); }
};

} // namespace brimvalo
