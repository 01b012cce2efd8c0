#pragma once

#include <cstdint>

namespace brimvalo {

constexpr std::int64_t TicksPerSecond = 10'000'000;

// `System::LocalTicks` for a local time given in milliseconds since the start of 1970.
constexpr std::int64_t TicksOfLocalMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t MillisecondsBefore1970 = 62'135'596'800'000;
    return (MillisecondsBefore1970 + milliseconds) * (TicksPerSecond / 1000);
}

} // namespace brimvalo
