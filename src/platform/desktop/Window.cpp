/*
 * Draws lists of textured triangles with SDL, on screen or offscreen. The constructor only sets
 * hints, starts video and picks a size; the window and renderer are made by the first Draw. Hold
 * names the pages wanted, Draw uploads those still pending and draws with them, then Show presents
 * the result or SavePng reads it back. The first failure is kept in `trouble`, and from then on
 * Draw does nothing.
 */
#include "platform/desktop/Window.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>

namespace brimvalo {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Left to itself, SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER still has the last word.
void ChooseVideoDriver(Window::Kind kind) {
    // The override priority beats the environment variable as well; the plain hint below yields to
    // it.
    if (kind == Window::Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
}

// A display of 1600 by 900 gives 1200 by 675. An upright one of 1080 by 1920 gives 810 by 607,
// since the height is capped at 9/16 of the display's width. If the display can't be asked, the
// initial rectangle stands.
WindowSize SizeFor(Window::Kind kind) {
    SDL_Rect display{0, 0, 1600, 900};
    SDL_GetDisplayBounds(0, &display);
    if (kind == Window::Kind::Fullscreen) return {display.w, display.h};
    return {display.w * 3 / 4, std::min(display.h * 3 / 4, display.w * 9 / 16)};
}

} // namespace

Window::Window(const AssetFolder& assets, Kind kind, std::optional<WindowSize> size)
    : assets(assets), kind(kind), pages(assets) {
    // The driver is chosen when video starts, so this hint has to be set before SDL_InitSubSystem.
    ChooseVideoDriver(kind);
    // With "1", SDL leaves SIGINT and SIGTERM alone, so they end an offscreen run directly and
    // don't become quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Otherwise a touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // By default the allocator learns to keep blocks as large as a page of art, and memory piles up scene by scene.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ReportNoDisplay();
    // SizeFor asks SDL about the display, so video must have been started.
    openingSize = size.value_or(SizeFor(kind));
}

Window::~Window() {
    // Textures belong to the renderer and the renderer to the window, so they go in that order,
    // and video last. Dropping a page still being decoded waits for its decoding.
    pages.Want({});
    renderer.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Open() {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (kind == Kind::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The flag for OpenGL spares the renderer from making the window anew.
    for (const Uint32 api : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}})
        if (!window)
            window.reset(SDL_CreateWindow("Brimvalo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, openingSize.width,
                                          openingSize.height, flags | api));
    if (!window) return ReportNoDisplay();
    const bool seen = kind != Kind::Offscreen;
    if (seen) SDL_SetWindowIcon(window.get(), Surface(IMG_Load(assets.FileOf("icon.svg").c_str())).get());
    // Offscreen there is no display to keep pace with, so drawing doesn't wait for a refresh.
    renderer.reset(SDL_CreateRenderer(window.get(), -1, seen ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) ReportNoDisplay();
}

void Window::ReportNoDisplay() {
    trouble = std::string("there is no display to draw on: ") + SDL_GetError();
}

WindowSize Window::Pixels() const {
    WindowSize size = openingSize;
    if (renderer) SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
    return size;
}

// A window 1200 points wide with 2400 pixels of output gives 2. Before it opens, both widths are
// the opening one and the ratio is 1.
float Window::PixelsPerPoint() const {
    int points = openingSize.width;
    SDL_GetWindowSize(window.get(), &points, nullptr);
    return static_cast<float>(Pixels().width) / static_cast<float>(points);
}

Graphics::Held Window::Hold(std::span<const std::string> paths, std::size_t /*needed*/) {
    pages.Want(paths);
    if (renderer) {
        // Software OpenGL holds on to freed textures until it has finished drawing something without them.
        const SDL_Rect dot{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderFillRect(renderer.get(), &dot);
        // Reading the pixel back forces the fill to be carried out now; with batching it would
        // otherwise just sit in the queue.
        SDL_RenderReadPixels(renderer.get(), &dot, SDL_PIXELFORMAT_BGRA32, &pixel, sizeof pixel);
    }
    return Held::All;
}

void Window::Draw(DrawList list, std::uint32_t background) {
    if (!trouble && !window) Open();
    // Uploading needs the renderer, so it is skipped when Open has just failed.
    if (!trouble) trouble = pages.Upload(renderer.get());
    if (trouble) return;
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    // The cast keeps the lowest byte: for 0x203040, the shifts by 16, 8 and 0 give 0x20, 0x30 and
    // 0x40.
    const auto channel = [background](int shift) { return static_cast<Uint8>(background >> shift); };
    SDL_SetRenderDrawColor(renderer.get(), channel(16), channel(8), channel(0), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    for (const auto& [page, clip, triangles] : list) {
        SDL_Texture* texture = pages.TextureOf(*page);
        // Besides sparing a call, the check for emptiness guards front() below.
        if (!texture || triangles.empty()) continue;
        const SDL_Rect scissor{clip.x, clip.y, clip.width, clip.height};
        SDL_RenderSetClipRect(renderer.get(), &scissor);
        const Vertex& first = triangles.front();
        constexpr int Stride = sizeof(Vertex);
        // Positions, colours and texture coordinates are read in place, one Vertex apart, so x and
        // y, the four colour bytes from r, and u and v must each lie side by side in Vertex.
        // Without indices, every three vertices make a triangle.
        SDL_RenderGeometryRaw(renderer.get(), texture, &first.x, Stride, reinterpret_cast<const SDL_Color*>(&first.r),
                              Stride, &first.u, Stride, static_cast<int>(triangles.size()), nullptr, 0, 0);
    }
}

void Window::Show(DrawList list) {
    Draw(list);
    SDL_RenderPresent(renderer.get());
}

bool Window::SavePng(DrawList list, const std::string& file, std::uint32_t background) {
    Draw(list, background);
    const auto [width, height] = Pixels();
    // Rows may be padded to four bytes, so the picture's own pitch is used for reading, not width
    // times three.
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    // `trouble` is tested first, because after a failure there may be no renderer to read from.
    // The pixels are read without presenting, which would leave the back buffer undefined.
    return !trouble && picture &&
           SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0 &&
           IMG_SavePNG(picture.get(), file.c_str()) == 0;
}

void ShowAlert(const std::string& text) {
    // Having no parent, the box can be shown even when no window could be opened.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brimvalo", text.c_str(), nullptr);
}

} // namespace brimvalo
