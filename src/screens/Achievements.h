#pragma once

#include <string>
#include <vector>

namespace brimvalo {

// An entry of the achievement list, with the player's progress towards it.
struct Achievement {
    int number = 0; // Its place in the list, from 1, which is also the number of its counter.
    std::string Title, Description;
    int Diamond = 0, Coins = 0; // The reward.
    int Value = 0;              // The goal.

    int Count() const;
    bool IsClaimed() const;
    bool IsClaimable() const { return Count() >= Value && !IsClaimed(); }
};

// The game's list. One that can't be read is logged, and is empty.
std::vector<Achievement> LoadAchievements();

} // namespace brimvalo
