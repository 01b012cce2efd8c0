#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brimvalo {

// Window pixels, from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

struct Vertex {
    float x, y;              // Window pixels, from the top left.
    std::uint8_t r, g, b, a; // Multiplied with the page's colour. Neither is premultiplied.
    float u, v;              // 0 to 1 across the page, from its top left.
};

// One draw call.
struct DrawBatch {
    const std::string* page = nullptr; // An asset path, among those last given to `Graphics::Hold`.
    PixelRect clip;
    std::vector<Vertex> triangles; // Three vertices each.
};

// A frame's picture, to be drawn in order over black.
using DrawList = std::span<const DrawBatch>;

class Graphics {
public:
    virtual ~Graphics() = default;

    // Makes these atlas pages ("art/UI_Sheet.0.webp") the only ones in memory. Returns false while some are still on
    // their way; the engine then waits, and asks again every frame.
    virtual bool Hold(std::span<const std::string> pages) = 0;
};

} // namespace brimvalo
