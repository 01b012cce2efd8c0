/*
 * Works the lives out from the clock whenever asked, with no timer running. Two stored values
 * carry the state: the count, and the tick at which the current refill period began.
 */
#include "core/Lives.h"

#include "core/Keys.h"
#include "engine/Host.h"
#include "engine/StoredSettings.h"
#include "platform/Ticks.h"

#include <algorithm>
#include <charconv>

namespace brimvalo::Lives {
namespace {

constexpr std::int64_t Period = TicksPerSecond * 60 * 5;

// What is no number reads as 0. A start in the future reads as now, or a clock set back would lock the player out.
std::int64_t PeriodStart(std::int64_t now) {
    const std::string text = Settings().GetText(keys::LifeFillLast);
    std::int64_t start = 0;
    std::from_chars(text.data(), text.data() + text.size(), start);
    return std::max<std::int64_t>(0, std::min(start, now));
}

// The count may be far above the maximum after a long absence, so it is clamped before it is
// narrowed. With full lives no period runs, and 0 is stored for its start.
void Store(std::int64_t lives, std::int64_t periodStart) {
    Settings().SetInt(keys::Lives, static_cast<int>(std::clamp<std::int64_t>(lives, 0, Most)));
    Settings().SetText(keys::LifeFillLast, std::to_string(lives < Most ? periodStart : 0));
}

} // namespace

int Count() {
    return std::clamp(Settings().GetInt(keys::Lives), 0, Most);
}

void Refill() {
    const std::int64_t now = Platform().system.LocalTicks(), start = PeriodStart(now);
    const std::int64_t periods = (now - start) / Period;
    // The start moves by whole periods only, so the rest still counts. With 2 lives and 12 minutes
    // gone, 2 come back, the start moves 10 minutes, and the next life is 3 minutes away.
    Store(Count() + periods, start + periods * Period);
}

int SecondsToNext() {
    const std::int64_t now = Platform().system.LocalTicks();
    return static_cast<int>((PeriodStart(now) + Period - now) / TicksPerSecond);
}

void Spend() {
    // Lives already due must be added first. Then a new period begins only if they were full;
    // otherwise the running one goes on.
    Refill();
    const std::int64_t now = Platform().system.LocalTicks();
    Store(Count() - 1, Count() == Most ? now : PeriodStart(now));
}

void Add(int lives) {
    Store(Count() + lives, PeriodStart(Platform().system.LocalTicks()));
}

} // namespace brimvalo::Lives
