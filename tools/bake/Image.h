#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace bake {

struct Bounds {
    int x = 0, y = 0, width = 0, height = 0;
};

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Pixels to paint on, transparent at first. Copies share their pixels.
class Image {
public:
    Image(int width, int height);

    int Width() const { return cairo_image_surface_get_width(surface.get()); }
    int Height() const { return cairo_image_surface_get_height(surface.get()); }
    Painter Paint() { return {cairo_create(surface.get()), cairo_destroy}; }
    void DrawOn(cairo_t* painter, double x, double y) const;

    // The smallest box around all that is not transparent; empty for a blank image.
    Bounds Inked() const;
    Image Cut(Bounds bounds) const;

    void SavePng(const std::filesystem::path& file) const;
    void SaveWebP(const std::filesystem::path& file) const;

private:
    const std::uint32_t* Pixels() const;

    std::shared_ptr<cairo_surface_t> surface;
};

} // namespace bake
