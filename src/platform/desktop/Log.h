/*
 * Writes a prefixed line to stderr, bounded by the view's size because a string_view needs no
 * closing null.
 */
#pragma once

#include <cstdio>
#include <string_view>

namespace brimvalo {

inline void WriteToLog(std::string_view line) {
    std::fprintf(stderr, "brimvalo: %.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace brimvalo
