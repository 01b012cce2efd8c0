/*
 * Lays the drawings out from left to right in rows on one tall sheet, each with its name above it
 * and its pivot marked. The running x, y and row height carry the layout from one drawing to the
 * next, and at the end the sheet is cut to the height in use.
 */
#include "Drawing.h"

#include <algorithm>
#include <utility>

namespace bake {

Image DrawContactSheet(const std::vector<Drawing>& drawings) {
    constexpr int Width = 1800, Gap = 14, Caption = 18;
    constexpr double PixelsPerUnit = 1.4, LargestSide = 560, LetterWidth = 7.5;

    Image sheet(Width, 12000);
    const Painter painter = sheet.Paint();
    cairo_t* pen = painter.get();
    cairo_set_source_rgb(pen, 0.42, 0.44, 0.56);
    cairo_paint(pen);
    cairo_set_font_size(pen, 13);

    double x = Gap, y = Gap, rowHeight = 0;
    for (const Drawing& drawing : drawings) {
        const int width = drawing.image.Width(), height = drawing.image.Height();
        // The smaller factor wins: at density 2, a picture 1000 pixels wide would be scaled by 0.7
        // to 700, so 560 / 1000 = 0.56 is taken instead.
        const double scale = std::min(PixelsPerUnit / drawing.density, LargestSide / std::max(width, height));
        const double cell = std::max(width * scale, static_cast<double>(drawing.name.size()) * LetterWidth) + Gap;
        if (x + cell > Width) {
            x = Gap;
            // Moves down by the finished row's tallest cell and starts measuring afresh.
            y += std::exchange(rowHeight, 0);
        }
        cairo_set_source_rgb(pen, 1, 1, 1);
        cairo_move_to(pen, x, y + Caption - 6);
        cairo_show_text(pen, drawing.name.c_str());

        cairo_save(pen);
        cairo_translate(pen, x, y + Caption);
        cairo_scale(pen, scale, scale);
        drawing.image.DrawOn(pen, 0, 0);
        cairo_set_source_rgb(pen, 0, 1, 1);
        // Dividing by the scale cancels the one set above, so the mark stays two sheet pixels wide
        // on every drawing.
        cairo_rectangle(pen, drawing.pivotX - 1 / scale, drawing.pivotY - 1 / scale, 2 / scale, 2 / scale);
        cairo_fill(pen);
        cairo_restore(pen);

        x += cell;
        rowHeight = std::max(rowHeight, height * scale + Caption + Gap);
    }
    return sheet.Cut({0, 0, Width, static_cast<int>(y + rowHeight)});
}

} // namespace bake
