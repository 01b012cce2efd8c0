#pragma once

#include "platform/Graphics.h"
#include "platform/desktop/AssetFolder.h"
#include "platform/desktop/Owned.h"
#include "platform/desktop/WindowSize.h"

#include <SDL.h>

#include <map>

namespace brimvalo {

// A window, and the atlas pages that are drawn into it.
class Window : public Graphics {
public:
    enum class Kind { Resizable, Fullscreen, Offscreen };

    // Without a size, it takes the shape of the display.
    Window(const AssetFolder& assets, Kind kind, std::optional<WindowSize> size);
    ~Window() override;

    // Why it could not be opened, or a page could not be loaded. It is of no use from then on.
    const std::optional<std::string>& Trouble() const { return trouble; }

    WindowSize Pixels() const;
    // Above 1 on a dense display, where the mouse moves in points.
    float PixelsPerPoint() const;
    bool IsMinimised() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; }

    bool Hold(std::span<const std::string> pages) override;
    void Show(DrawList list);
    bool SavePng(DrawList list, const std::string& file);

private:
    bool Open(Kind kind, std::optional<WindowSize> size);
    void Draw(DrawList list);

    const AssetFolder& assets;
    std::optional<std::string> trouble;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::map<std::string, Owned<SDL_Texture, SDL_DestroyTexture>> textures;
};

} // namespace brimvalo
