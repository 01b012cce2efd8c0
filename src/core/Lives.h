#pragma once

// One life comes back every five minutes of the local clock, also while the game is closed.
namespace brimvalo::Lives {

constexpr int Most = 5;

// 0 to `Most`, as last refilled.
int Count();
// Gives back the lives that are due.
void Refill();
// Whole seconds until the next life; meaningful after `Refill`, while lives are not full.
int SecondsToNext();

void Spend();
// Never beyond `Most`. A running refill period goes on.
void Add(int lives);

} // namespace brimvalo::Lives
