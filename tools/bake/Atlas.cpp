#include "Atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <fstream>

namespace bake {
namespace {

constexpr int LargestPage = 4096; // What every phone's graphics can hold.
constexpr int PagePixels = 2'800'000, BackdropPixels = 1'000'000;
constexpr int Margin = 2; // Keeps filtering from picking up a neighbour.

struct Packing {
    std::vector<stbrp_rect> rects;
    int width = 0, height = 0;
    long area = 0; // Of the rects that fit.
};

Packing Pack(std::vector<stbrp_rect> rects, int width) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, LargestPage, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    Packing packing{rects};
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) continue;
        packing.width = std::max(packing.width, rect.x + rect.w);
        packing.height = std::max(packing.height, rect.y + rect.h);
        packing.area += static_cast<long>(rect.w) * rect.h;
    }
    return packing;
}

// Tries many page widths, since a page's empty part costs as much memory as the rest.
Packing PackTightly(const std::vector<stbrp_rect>& rects) {
    Packing best;
    for (int width = LargestPage; width >= 256; width -= 64) {
        const Packing tried = Pack(rects, width);
        if (best.rects.empty() || tried.area > best.area ||
            (tried.area == best.area && tried.width * tried.height < best.width * best.height))
            best = tried;
    }
    return best;
}

// Pages are kept small, since they decode side by side and each needs twice its memory on its way in. A backdrop
// gets one to itself; the rest stay in order, beside those that they are drawn with.
std::vector<stbrp_rect> TakeForNextPage(std::vector<stbrp_rect>& waiting) {
    const auto area = [](const stbrp_rect& rect) { return rect.w * rect.h; };
    std::ranges::stable_partition(waiting, [&](const stbrp_rect& rect) { return area(rect) > BackdropPixels; });
    auto end = waiting.begin() + 1;
    if (int used = area(waiting.front()); used <= BackdropPixels)
        while (end != waiting.end() && (used += area(*end)) <= PagePixels)
            ++end;
    std::vector<stbrp_rect> taken(waiting.begin(), end);
    waiting.erase(waiting.begin(), end);
    return taken;
}

} // namespace

std::size_t WriteAtlas(const std::vector<Drawing>& drawings, nlohmann::json index, const std::filesystem::path& stem) {
    std::filesystem::create_directories(stem.parent_path());
    std::vector<stbrp_rect> waiting;
    for (const Drawing& drawing : drawings)
        waiting.push_back({.id = static_cast<int>(waiting.size()),
                           .w = drawing.image.Width() + 2 * Margin,
                           .h = drawing.image.Height() + 2 * Margin});

    for (int number = 0; !waiting.empty(); ++number) {
        const Packing packing = PackTightly(TakeForNextPage(waiting));
        if (packing.area == 0)
            throw std::runtime_error(drawings[packing.rects[0].id].name + " is too large for a page");
        Image page(packing.width, packing.height);
        for (const stbrp_rect& rect : packing.rects) {
            if (!rect.was_packed) {
                waiting.push_back(rect);
                continue;
            }
            const auto& [name, image, pivotX, pivotY, density, border] = drawings[rect.id];
            const int x = rect.x + Margin, y = rect.y + Margin;
            image.DrawOn(page.Paint().get(), x, y);
            index["sprites"][name] = {number, x, y, image.Width(), image.Height(), pivotX, pivotY, density, border};
        }
        page.SaveWebP(stem.string() + "." + std::to_string(number) + ".webp");
        index["pages"].push_back({packing.width, packing.height});
    }
    if (!(std::ofstream(stem.string() + ".json") << index << std::endl))
        throw std::runtime_error("cannot write " + stem.string() + ".json");
    return index["pages"].size();
}

} // namespace bake
