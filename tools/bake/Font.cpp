/*
 * Renders the printable ASCII characters with Pango at several sizes, as fill and as outline, and
 * hands them to WriteAtlas like other sprites. One Typesetter serves both the measuring and the
 * drawing, and its single layout takes a new text with each call. The advances and kerning go into
 * the index first, and WriteAtlas then adds the sprites and pages to it and writes it out.
 */
#include "Atlas.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace bake {
namespace {

constexpr std::string_view Family = "League Spartan";
constexpr int Sizes[] = {24, 48, 96}; // Pixels per em. The game draws with the nearest, so small text stays smooth.
constexpr double OutlineWidth = 0.2;  // Ems.
constexpr int DesignSize = 1000;

// Lays text out at a large size, where rounding to pixels doesn't matter.
class Typesetter {
public:
    Typesetter() {
        // Pango needs a terminated string, which the view can give only because it spans a whole
        // literal.
        pango_font_description_set_family(font, Family.data());
        pango_font_description_set_weight(font, PANGO_WEIGHT_ULTRABOLD);
        pango_font_description_set_absolute_size(font, DesignSize * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);

        // A missing font is silently replaced by another.
        PangoFontDescription* found = pango_font_describe(pango_context_load_font(context, font));
        if (pango_font_description_get_family(found) != Family)
            throw std::runtime_error("the font " + std::string(Family) + " is not installed");
    }

    // The result is in ems, independent of the sizes drawn: a layout 550 pixels wide at the design
    // size gives 0.55.
    double Advance(const std::string& text) {
        pango_layout_set_text(layout, text.c_str(), -1);
        int width = 0;
        pango_layout_get_size(layout, &width, nullptr);
        return static_cast<double>(width) / PANGO_SCALE / DesignSize;
    }

    Drawing Draw(char letter, int size, bool outline) {
        Image image(3 * size, 3 * size);
        const Painter pen = image.Paint();
        // Leaves room around the letter for overhangs and the outline. At size 24 the canvas is 72
        // by 72 with the baseline's start at (24, 48), and the pivot below is that same point,
        // less what Cut trims off.
        cairo_translate(pen.get(), size, 2 * size);
        cairo_scale(pen.get(), static_cast<double>(size) / DesignSize, static_cast<double>(size) / DesignSize);
        pango_layout_set_text(layout, &letter, 1);
        pango_cairo_layout_line_path(pen.get(), pango_layout_get_line_readonly(layout, 0));
        cairo_set_source_rgb(pen.get(), 1, 1, 1);
        // Keeps the path, which the stroke needs again. The stroke is centred on the letter's
        // edge, so of its 0.2 ems half lies outside, and the outline sprite holds the fill as
        // well.
        cairo_fill_preserve(pen.get());
        cairo_set_line_width(pen.get(), OutlineWidth * DesignSize);
        cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
        if (outline) cairo_stroke(pen.get());

        const Bounds ink = image.Inked();
        return {.name = (outline ? "Outline" : "Glyph") + std::to_string(size) + letter,
                .image = image.Cut(ink),
                .pivotX = 1.0 * size - ink.x,
                .pivotY = 2.0 * size - ink.y,
                .density = 1.0 * size};
    }

private:
    // Members are initialised in this order, and the layout needs the context.
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_new();
};

// Plain rectangles are drawn from the font's page, which every scene holds.
Drawing DrawSolid() {
    // With 16 pixels to the unit this is one unit square, and its border of 0.25 units covers 4
    // pixels.
    Image image(16, 16);
    const Painter pen = image.Paint();
    cairo_set_source_rgb(pen.get(), 1, 1, 1);
    cairo_paint(pen.get());
    return {.name = "Solid", .image = image, .pivotX = 8, .pivotY = 8, .density = 16, .border = 0.25};
}

} // namespace

void WriteFont(const std::filesystem::path& stem) {
    Typesetter typesetter;
    nlohmann::json index{{"sizes", Sizes}};
    std::vector<Drawing> drawings{DrawSolid()};
    for (char letter = ' '; letter <= '~'; ++letter) {
        const double advance = typesetter.Advance({letter});
        index["advances"].push_back(advance);
        // A space has an advance but no ink, so it gets no sprite and no kerning.
        if (letter == ' ') continue;
        for (const int size : Sizes)
            for (const bool outline : {false, true})
                drawings.push_back(typesetter.Draw(letter, size, outline));
        for (char next = '!'; next <= '~'; ++next) {
            // What the pair measures beyond its two letters apart. Differences below 0.015 ems are
            // left out, and the rest are stored in thousandths, unlike the advances: -0.04 becomes
            // -40.
            const double kerning = typesetter.Advance({letter, next}) - advance - typesetter.Advance({next});
            if (std::abs(kerning) >= 0.015) index["kerning"][std::string{letter, next}] = std::round(kerning * 1000);
        }
    }
    // The page count is known only once the files are written, so they exist even when this
    // throws.
    if (WriteAtlas(drawings, index, stem) > 1)
        throw std::runtime_error("text is drawn from one page, and the font needs more");
}

} // namespace bake
