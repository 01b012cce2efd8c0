#pragma once

#include <array>

// One reward each calendar day, growing over a streak of seven. A missed day starts the streak again.
namespace brimvalo::DailyStreak {

constexpr int Days = 7;

struct DayReward {
    int coins = 0, diamonds = 0;
    std::array<int, 3> boosters{};
};

// Day 1 comes first.
constexpr std::array<DayReward, Days> Reward{{
    {.coins = 100},
    {.diamonds = 5},
    {.coins = 300, .boosters = {2, 0, 0}},
    {.diamonds = 8, .boosters = {0, 0, 2}},
    {.coins = 400, .boosters = {0, 2, 0}},
    {.coins = 500, .diamonds = 10},
    {.coins = 750, .diamonds = 15, .boosters = {2, 2, 2}},
}};

// Makes the next reward ready if the last claim was before today, and says whether it was.
bool Rearm();

bool IsClaimed();
// The streak day, 1 to 7, that is waiting or has just been claimed.
int Today();
// Moves the streak on; paying is the caller's business.
void Claim();

} // namespace brimvalo::DailyStreak
