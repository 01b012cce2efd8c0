#pragma once

#include <cstdint>

namespace brimvalo {

// `System::LocalTicks` for a local time given in milliseconds since the start of 1970.
constexpr std::int64_t TicksOfLocalMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t MillisecondsBefore1970 = 62'135'596'800'000;
    return (MillisecondsBefore1970 + milliseconds) * 10'000;
}

} // namespace brimvalo
