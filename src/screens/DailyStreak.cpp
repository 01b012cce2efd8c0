/*
 * Keeps the streak of daily rewards in the stored settings: the date of the last claim, the day
 * due next and whether a reward is waiting. Rearm compares the dates and makes a new reward
 * available, or restarts a broken streak. IsClaimed and Today don't look at the clock, so they
 * only notice a new day after Rearm has run.
 */
#include "screens/DailyStreak.h"

#include "core/Keys.h"
#include "engine/Host.h"
#include "engine/StoredSettings.h"
#include "platform/Ticks.h"

#include <algorithm>
#include <chrono>

namespace brimvalo::DailyStreak {
namespace {

using namespace std::chrono;

sys_days LocalDate() {
    using Ticks = duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    // Local ticks count from 1 January of year 1; rounding down to days drops the time.
    return sys_days(year(1) / January / 1) + floor<days>(Ticks(Platform().system.LocalTicks()));
}

// An impossible date reads as the nearest real one.
sys_days LastClaim() {
    const auto stored = [](const char* key, int most) { return std::clamp(Settings().GetInt(key), 1, most); };
    const year_month inMonth = year(stored(keys::RewardYear, 9999)) / stored(keys::RewardMonth, 12);
    // A day past the month's end runs into the next month, and the minimum brings it back: 31
    // February 2023 becomes 28 February.
    return std::min(sys_days(inMonth / stored(keys::RewardDayOfMonth, 31)), sys_days(inMonth / last));
}

void StoreClaimDate(year_month_day date) {
    Settings().SetInt(keys::RewardYear, static_cast<int>(date.year()));
    Settings().SetInt(keys::RewardMonth, static_cast<int>(static_cast<unsigned>(date.month())));
    Settings().SetInt(keys::RewardDayOfMonth, static_cast<int>(static_cast<unsigned>(date.day())));
}

} // namespace

bool Rearm() {
    const days elapsed = LocalDate() - LastClaim();
    // A clock that is set back a little just has to catch up. A claim far in the future would lock the player out.
    if (elapsed < -weeks(1)) StoreClaimDate(LocalDate());
    // `elapsed` is still negative after a reset above, so the reward becomes available a day
    // later.
    if (elapsed < days(1)) return false;
    Settings().SetInt(keys::RewardActive, 1);
    // Exactly one day keeps the streak going; from two days on it restarts at day 1.
    if (elapsed > days(1)) Settings().SetInt(keys::RewardStreakDay, 1);
    return true;
}

bool IsClaimed() {
    return Settings().GetInt(keys::RewardActive) != 1;
}

int Today() {
    const int stored = Settings().GetInt(keys::RewardStreakDay);
    // The stored day is the next one to claim, with 0 standing for the last. Once claimed, today
    // is the day before it, so a stored 1 means day 7.
    const int next = stored == 0 ? Days : std::clamp(stored, 1, Days);
    if (!IsClaimed()) return next;
    return next == 1 ? Days : next - 1;
}

void Claim() {
    StoreClaimDate(LocalDate());
    // Has to run before RewardActive is cleared, since Today() would then step back a day and the
    // streak would stand still. Day 3 stores 4, and day 7 wraps to 1.
    Settings().SetInt(keys::RewardStreakDay, Today() % Days + 1);
    Settings().SetInt(keys::RewardActive, 0);
}

} // namespace brimvalo::DailyStreak
