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
    // How much of what `Hold` was given is there.
    enum class Held { Waiting, Needed, All };

    virtual ~Graphics() = default;

    // Makes these atlas pages ("art/UI_Sheet.0.webp") the only ones in memory, the first `needed` of them first. The
    // engine waits while those are on their way, and asks again every frame; what the others draw shows when they come.
    virtual Held Hold(std::span<const std::string> pages, std::size_t needed) = 0;
    // Fetches pages ahead of a scene that will hold them.
    virtual void Expect(std::span<const std::string> /*pages*/) {}
};

} // namespace brimvalo
