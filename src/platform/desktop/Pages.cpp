#include "platform/desktop/Pages.h"

#include "platform/desktop/Files.h"

#include <webp/decode.h>

#include <algorithm>

namespace brimvalo {

// Straight into the textures' own layout, which spares a conversion and its copy.
Pages::Surface Pages::Decode(const std::string& file) {
    const std::string bytes = ReadFile(file).value_or("");
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0, height = 0;
    if (!WebPGetInfo(data, bytes.size(), &width, &height)) return nullptr;
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_BGRA32));
    if (!surface || !WebPDecodeBGRAInto(data, bytes.size(), static_cast<std::uint8_t*>(surface->pixels),
                                        static_cast<std::size_t>(surface->pitch) * height, surface->pitch))
        return nullptr;
    return surface;
}

void Pages::Want(std::span<const std::string> paths) {
    std::erase_if(pages, [&](const auto& held) { return std::ranges::count(paths, held.first) == 0; });
    for (const std::string& path : paths)
        if (!pages.contains(path)) pages[path].decoding = std::async(std::launch::async, Decode, assets.FileOf(path));
}

std::optional<std::string> Pages::Upload(SDL_Renderer* renderer) {
    // Decoding and uploading each need memory for a while; one after the other, they need less at once.
    for (const auto& [path, page] : pages)
        if (page.decoding.valid()) page.decoding.wait();
    for (auto& [path, page] : pages) {
        if (!page.decoding.valid()) continue;
        page.texture.reset(SDL_CreateTextureFromSurface(renderer, page.decoding.get().get()));
        if (!page.texture) return "the game's assets are missing or damaged: can't load " + assets.FileOf(path);
    }
    return std::nullopt;
}

SDL_Texture* Pages::TextureOf(const std::string& path) const {
    const auto found = pages.find(path);
    return found == pages.end() ? nullptr : found->second.texture.get();
}

} // namespace brimvalo
