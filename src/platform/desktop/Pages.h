#pragma once

#include "platform/desktop/AssetFolder.h"
#include "platform/desktop/Owned.h"

#include <SDL.h>

#include <future>
#include <map>
#include <span>

namespace brimvalo {

// The atlas pages in memory. Decoding is most of a scene's loading time, so the pages do it side by side, and
// become textures only when they are about to be drawn.
class Pages {
public:
    explicit Pages(const AssetFolder& assets) : assets(assets) {}

    // Frees all others.
    void Want(std::span<const std::string> paths);
    // Waits for those still being decoded. Returns what went wrong, if anything did.
    std::optional<std::string> Upload(SDL_Renderer* renderer);
    // Null for a page that isn't wanted.
    SDL_Texture* TextureOf(const std::string& path) const;

private:
    struct Picture {
        int width = 0, height = 0;
        std::unique_ptr<std::uint8_t[]> pixels; // Null if the file could not be decoded.
    };

    struct Page {
        std::future<Picture> decoding;
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
    };

    static Picture Decode(const std::string& file);

    const AssetFolder& assets;
    std::map<std::string, Page> pages;
};

} // namespace brimvalo
