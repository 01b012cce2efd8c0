/*
 * Reads a window size from text such as 1280x720, giving nothing unless both sides are whole
 * numbers in range.
 */
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace brimvalo {

struct WindowSize {
    int width = 0, height = 0;

    static constexpr const char* Form = "WxH, each from 64 to 8192";

    static std::optional<WindowSize> Parse(std::string_view text) {
        const auto side = [](std::string_view digits) {
            int value = 0;
            const char* end = digits.data() + digits.size();
            // The number must reach the end of its text, so "720p" fails. An empty or overflowing
            // side leaves value at 0, which fails the range.
            return std::from_chars(digits.data(), end, value).ptr == end && value >= 64 && value <= 8192 ? value : 0;
        };
        const std::size_t cross = text.find('x');
        if (cross == std::string_view::npos) return std::nullopt;
        const WindowSize size{side(text.substr(0, cross)), side(text.substr(cross + 1))};
        return size.width && size.height ? std::optional(size) : std::nullopt;
    }
};

} // namespace brimvalo
