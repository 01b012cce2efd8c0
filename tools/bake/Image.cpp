/*
 * Wraps a cairo surface for drawing, measuring, cropping and saving. Cairo keeps colours
 * multiplied by their alpha, whereas WebP wants them straight, so SaveWebP works on a converted
 * copy and leaves the surface as it was. Before encoding, the copy also gets colours under its
 * transparent pixels near the visible ones.
 */
#include "Image.h"

#include <webp/encode.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {

constexpr std::uint32_t ColourBits = 0xffffff;

// Divides the alpha back out of each channel: red 64 at alpha 128 becomes 64 * 255 / 128 = 127.
// Alpha 0 has to return early, as it would divide by zero.
std::uint32_t Straighten(std::uint32_t premultiplied) {
    const std::uint32_t alpha = premultiplied >> 24;
    if (alpha == 0 || alpha == 255) return premultiplied;
    const auto channel = [&](int shift) { return ((premultiplied >> shift & 255) * 255 / alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Filtering and compression both look at the colour of transparent pixels, so those take a neighbour's.
void BleedColours(std::vector<std::uint32_t>& pixels, int width) {
    constexpr int Reach = 4;
    std::vector<std::uint8_t> age(pixels.size());
    // Age 0 marks a visible pixel and 255 one without a colour yet. Others get the number of the
    // pass that coloured them.
    std::ranges::transform(pixels, age.begin(), [](std::uint32_t pixel) { return pixel >> 24 ? 0 : 255; });
    const int count = static_cast<int>(pixels.size());
    for (int pass = 1; pass <= Reach; ++pass) {
        for (int at = 0; at < count; ++at) {
            if (age[at] <= pass) continue;
            for (const int from : {at - 1, at + 1, at - width, at + width}) {
                // Only pixels settled in an earlier pass may give their colour. Otherwise a colour
                // would run along the whole row within one pass, in the direction of the scan.
                if (from < 0 || from >= count || age[from] >= pass) continue;
                // Dropping the alpha keeps the pixel invisible.
                pixels[at] = pixels[from] & ColourBits;
                age[at] = static_cast<std::uint8_t>(pass);
                break;
            }
        }
    }
}

} // namespace

Image::Image(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

void Image::DrawOn(cairo_t* painter, double x, double y) const {
    cairo_set_source_surface(painter, surface.get(), x, y);
    cairo_paint(painter);
}

// Cairo may still hold back drawing, so the surface is flushed before its memory is read.
const std::uint32_t* Image::Pixels() const {
    cairo_surface_flush(surface.get());
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
}

// Right and bottom lie one past the last inked pixel: ink in columns 3 to 5 gives left 3, right 6
// and width 3. In a blank image right stays 0, which selects the empty bounds.
Bounds Image::Inked() const {
    const int width = Width(), height = Height();
    int left = width, right = 0, top = height, bottom = 0;
    const std::uint32_t* pixel = Pixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (*pixel++ == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right > left ? Bounds{left, top, right - left, bottom - top} : Bounds{};
}

// Paints the whole image shifted up and left, so that the corner of the bounds lands on (0, 0).
// The part has its own surface, and painting on it leaves this one alone.
Image Image::Cut(Bounds bounds) const {
    Image part(bounds.width, bounds.height);
    DrawOn(part.Paint().get(), -bounds.x, -bounds.y);
    return part;
}

void Image::SavePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

void Image::SaveWebP(const std::filesystem::path& file) const {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Width()) * Height());
    std::transform(Pixels(), Pixels() + pixels.size(), pixels.begin(), Straighten);
    BleedColours(pixels, Width());

    WebPConfig config;
    WebPConfigPreset(&config, WEBP_PRESET_DRAWING, 94);
    // The least effort always stores alpha by palette, which decodes faster and in far less memory.
    config.method = 0;
    // Without this the encoder may overwrite the colours under transparent pixels, and the
    // bleeding would be lost.
    config.exact = 1;
    // At this quality there are no blocks to smooth, and smoothing is a third of the decoding.
    config.filter_strength = 0;

    WebPMemoryWriter encoded;
    WebPMemoryWriterInit(&encoded);
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    picture.width = picture.argb_stride = Width();
    picture.height = Height();
    // The picture borrows this buffer, so the vector must outlive the encoding, and
    // WebPPictureFree leaves it alone.
    picture.argb = pixels.data();
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &encoded;

    std::ofstream out(file, std::ios::binary);
    // Flushing here lets a failed write to the disk count too. The outcome is kept until the
    // encoder's memory is released, and only then thrown.
    const bool written =
        WebPEncode(&config, &picture) &&
        out.write(reinterpret_cast<const char*>(encoded.mem), static_cast<std::streamsize>(encoded.size)).flush();
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&encoded);
    if (!written) throw std::runtime_error("cannot write " + file.string());
}

} // namespace bake
