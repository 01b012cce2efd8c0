#pragma once

#include "core/Progress.h"
#include "level/TopPanelManager.h"

#include <array>

namespace brimvalo {

constexpr int SeatCount = 3;

// What a job has brought in. A seat's coins count only once their reward has flown up to the top panel.
class Takings {
public:
    struct Wiring {
        SceneObject& flights; // What rewards fly in.
        ObjectTemplate CoinObject, CoinParObj;
    };

    Takings(Wiring wiring, const TopPanelManager& panel) : wiring(std::move(wiring)), panel(panel) {}

    int CoinsEarned = 0;

    // Each sends off, from `from`, the reward that the job's target asks for.
    void DishServed(int seat, int price, Vec2 from);
    void OrderCompleted(int seat, float patience, Vec2 from);
    void OrderAbandoned(int seat, Vec2 from);

    // Dishes, likes or coins: whatever the target counts.
    int Progress() const;

private:
    Sequence Fly(int seat, Vec2 from);
    // Counts the seat's coins, and shows the progress.
    void UpdateTopPanel(int seat);

    Wiring wiring;
    const TopPanelManager& panel;
    TargetTypes target = CurrentJob().type;
    std::array<int, SeatCount> OrderEarned{};
    int ServeCnt = 0, LikesCount = 0;
};

} // namespace brimvalo
