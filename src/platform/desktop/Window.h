#pragma once

#include "platform/Graphics.h"
#include "platform/desktop/Pages.h"
#include "platform/desktop/WindowSize.h"

namespace brimvalo {

// A window to draw in. It opens with its first picture, so that the first scene is decoded while OpenGL starts.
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

    Held Hold(std::span<const std::string> paths, std::size_t needed) override;
    void Show(DrawList list);
    // `background` shows wherever nothing is drawn, as 0xRRGGBB.
    bool SavePng(DrawList list, const std::string& file, std::uint32_t background = 0);

private:
    void Open();
    void ReportNoDisplay();
    void Draw(DrawList list, std::uint32_t background = 0);

    const AssetFolder& assets;
    Kind kind;
    WindowSize openingSize;
    std::optional<std::string> trouble;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Pages pages;
};

// A box that the player closes, where there is a display; nothing elsewhere.
void ShowAlert(const std::string& text);

} // namespace brimvalo
