/*
 * Loads letter widths, kerning and glyph sprites once, then turns strings into placed letters. Lay
 * splits its text with Wrap, which relies on Measure and so on Advance; these three reckon in ems,
 * and Lay multiplies by the size it settles on. The sheet library must exist before the
 * constructor runs.
 */
#include "engine/Font.h"

#include "engine/Host.h"
#include "engine/Sheets.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace brimvalo {
namespace {

constexpr float CapitalHeight = 0.667f, LineHeight = 1.14f; // Ems.
constexpr float SmallestSize = 8;

// Keeps the index into the advances in range. A character of two UTF-8 bytes becomes two question
// marks.
char Printable(char code) {
    return code >= Font::First && code <= Font::Last ? code : '?';
}

} // namespace

Font::Font() : SingleInstance(this), advances(Last - First + 1) {
    SheetLibrary& library = *SheetLibrary::instance;
    library.Use(library.Get("Font"));
    const auto index = nlohmann::json::parse(Platform().assets.Read("art/Font.json").value_or(""), nullptr, false);
    if (!index.is_object()) {
        // Without a readable index one empty set stays behind, since GlyphsFor needs at least one
        // entry.
        sizes[0] = {};
        return;
    }
    index["advances"].get_to(advances);
    index["kerning"].get_to(kerning);
    for (const int size : index["sizes"]) {
        for (char code = First + 1; code <= Last; ++code) {
            const std::string suffix = std::to_string(size) + code;
            sizes[static_cast<float>(size)][code] = {library.Find("Glyph" + suffix), library.Find("Outline" + suffix)};
        }
    }
}

const Font::Glyphs& Font::GlyphsFor(float pixels) const {
    // Accepts enlarging by up to a ninth: with 20 and 40 baked, 22 pixels take the 20, 23 take the
    // 40, and 90 fall back to the largest.
    const auto size = sizes.lower_bound(pixels * 0.9f);
    return size == sizes.end() ? sizes.rbegin()->second : size->second;
}

float Font::Advance(std::string_view line, std::size_t index) const {
    const auto pair = kerning.find(line.substr(index, 2));
    return advances[Printable(line[index]) - First] + (pair == kerning.end() ? 0 : pair->second / 1000);
}

float Font::Measure(std::string_view line) const {
    float width = 0;
    for (std::size_t index = 0; index < line.size(); ++index)
        width += Advance(line, index);
    return width;
}

std::vector<std::string_view> Font::Wrap(std::string_view text, float ems) const {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // A single word wider than the limit stays whole, which leaves it to Lay to shrink the
        // text.
        while (Measure(line) > ems && line.find(' ') != line.npos)
            line = line.substr(0, line.rfind(' '));
        lines.push_back(line);
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return lines;
}

TextLayout Font::Lay(std::string_view text, const TextStyle& style) const {
    TextLayout layout{.size = style.size};
    const float width = style.width > 0 ? style.width : std::numeric_limits<float>::infinity();
    std::vector<std::string_view> lines = Wrap(text, width / layout.size);
    const auto tooWide = [&](std::string_view line) { return Measure(line) * layout.size > width; };
    while (style.width > 0 && layout.size > SmallestSize &&
           (std::ssize(lines) > style.lines || std::ranges::any_of(lines, tooWide))) {
        // A smaller size makes the limit in ems wider, so the text is wrapped anew. The search
        // ends at 8 or just below, even if the text still doesn't fit.
        layout.size -= 1;
        lines = Wrap(text, width / layout.size);
    }

    const float em = layout.size;
    // Centres the block between the top of the first capitals and the last baseline. At 30 units
    // to the em, one line sits at -10, and two sit at 7.1 and -27.1.
    float baseline = (static_cast<float>(std::ssize(lines) - 1) * LineHeight - CapitalHeight) / 2 * em;
    for (const std::string_view line : lines) {
        const float length = Measure(line) * em;
        float x = style.align == Align::Left ? 0 : style.align == Align::Centre ? -length / 2 : -length;
        layout.bounds = layout.bounds.Union(Box(length, em, {x + length / 2, baseline + CapitalHeight / 2 * em}));
        for (std::size_t index = 0; index < line.size(); ++index) {
            if (line[index] != ' ') layout.letters.push_back({Printable(line[index]), {x, baseline}});
            x += Advance(line, index) * em;
        }
        baseline -= LineHeight * em;
    }
    return layout;
}

} // namespace brimvalo
