#pragma once

#include "engine/Geometry.h"
#include "engine/SingleInstance.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brimvalo {

struct Sprite;

enum class Align { Left, Centre, Right };

// Text is set with the middle of its capitals on the object's position.
struct TextStyle {
    float size = 26; // The height of an em.
    Color color;
    Color outline = Rgb(0x2a1233); // `NoOutline` for none.
    Align align = Align::Centre;
    float width = 0; // If given, longer text wraps, and shrinks until it fits that many `lines`.
    int lines = 1;
};

constexpr Color NoOutline{.a = 0};

struct TextLayout {
    struct Letter {
        char code;
        Vec2 at; // On the baseline.
    };

    std::vector<Letter> letters; // Without the blanks.
    float size = 0;
    Rect bounds;
};

// The game's one typeface, printable ASCII, baked in a few sizes.
class Font : public SingleInstance<Font> {
public:
    static constexpr char First = ' ', Last = '~';

    struct Glyph {
        const Sprite *fill = nullptr, *outline = nullptr; // Bounds in ems.
    };
    using Glyphs = std::array<Glyph, Last + 1>;

    Font();

    TextLayout Lay(std::string_view text, const TextStyle& style) const;
    // The baked size that looks best at that many pixels per em.
    const Glyphs& GlyphsFor(float pixels) const;

private:
    // In ems: from the start of the letter at `index` to the start of the next.
    float Advance(std::string_view line, std::size_t index) const;
    float Measure(std::string_view line) const;
    std::vector<std::string_view> Wrap(std::string_view text, float ems) const;

    std::vector<float> advances;
    std::map<std::string, float, std::less<>> kerning; // Thousandths of an em, by pair of letters.
    std::map<float, Glyphs> sizes;
};

} // namespace brimvalo
