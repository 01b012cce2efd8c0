#include "platform/desktop/Pages.h"

#include "platform/desktop/Files.h"

#include <sys/mman.h>
#include <webp/decode.h>

#include <algorithm>

namespace brimvalo {
namespace {

constexpr int BytesPerPixel = 4;

// Touching fresh memory four kilobytes at a time can take as long as the decoding itself.
void AskForLargePages(void* memory, std::size_t size) {
    constexpr std::size_t LargePage = 2 << 20;
    if (std::align(LargePage, LargePage, memory, size)) madvise(memory, size / LargePage * LargePage, MADV_HUGEPAGE);
}

} // namespace

// Straight into the textures' own layout, which spares a conversion and its copy.
Pages::Picture Pages::Decode(const std::string& file) {
    const std::string bytes = ReadFile(file).value_or("");
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    Picture picture;
    if (!WebPGetInfo(data, bytes.size(), &picture.width, &picture.height)) return {};
    const int pitch = picture.width * BytesPerPixel;
    const std::size_t size = static_cast<std::size_t>(pitch) * picture.height;
    picture.pixels = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    AskForLargePages(picture.pixels.get(), size);
    if (!WebPDecodeBGRAInto(data, bytes.size(), picture.pixels.get(), size, pitch)) return {};
    return picture;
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
        const auto [width, height, pixels] = page.decoding.get();
        if (pixels)
            page.texture.reset(
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, width, height));
        if (!page.texture) return "the game's assets are missing or damaged: can't load " + assets.FileOf(path);
        SDL_UpdateTexture(page.texture.get(), nullptr, pixels.get(), width * BytesPerPixel);
        SDL_SetTextureBlendMode(page.texture.get(), SDL_BLENDMODE_BLEND);
    }
    return std::nullopt;
}

SDL_Texture* Pages::TextureOf(const std::string& path) const {
    const auto found = pages.find(path);
    return found == pages.end() ? nullptr : found->second.texture.get();
}

} // namespace brimvalo
