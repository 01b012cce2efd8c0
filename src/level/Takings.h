#pragma once

#include "core/Progress.h"
#include "level/TopPanelManager.h"

#include <array>
#include <map>

namespace brimvalo {

constexpr int SeatCount = 3;

// What a job has brought in. A reward counts once it has flown up to the top panel, or at once when the job stops to be
// judged, so that the panel always shows what the verdict weighs.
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

    // Counts and shows whatever is still on its way to the panel. Its flights go on, and bring nothing more.
    void Settle();
    // Dishes, likes or coins: whatever the target counts.
    int Progress() const;

private:
    struct Reward {
        int coins = 0, serves = 0, likes = 0;
    };

    // Sends the reward off with the seat's coins.
    void Launch(int seat, Reward reward, Vec2 from);
    Sequence Fly(int flight, Vec2 from);
    // Counts the flight's reward, unless it has been, and shows the progress.
    void Land(int flight);

    Wiring wiring;
    const TopPanelManager& panel;
    TargetTypes target = CurrentJob().type;
    std::array<int, SeatCount> OrderEarned{};
    int ServeCnt = 0, LikesCount = 0;
    std::map<int, Reward> inFlight; // By the number of the flight.
    int flights = 0;                // Those ever launched.
};

} // namespace brimvalo
