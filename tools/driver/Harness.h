#pragma once

#include "app/Game.h"
#include "platform/desktop/WindowSize.h"
#include "platform/headless/HeadlessDevice.h"

namespace brimvalo {

class AssetFolder;
class SaveFolder;
class Window;

struct HarnessOptions {
    WindowSize size{1920, 1080};
    std::uint64_t seed = 1;
    std::string saveFolder; // Without one, the save lives in memory.
    std::string now = "2026-10-31T12:00:00";
    bool online = true, ads = true;
    std::map<std::string, std::string> assetTexts; // By path; read in place of the game's own files.
};

// `System::LocalTicks` for a time such as "2026-10-31T12:00:00".
std::optional<std::int64_t> ParseLocalTime(const std::string& text);

// The real game without a window, moved by hand a frame at a time. Points are window pixels.
class Harness {
public:
    explicit Harness(HarnessOptions options);
    ~Harness();

    const HarnessOptions options;
    HeadlessGraphics graphics;
    HeadlessAudio audio;
    HeadlessSystem system;
    MemoryStorage memory;
    std::optional<Game> game;
    // Can be replaced, to time or to watch every frame.
    std::function<void(Game&)> runFrame = &Game::Step;

    // Set if another running game holds the save folder, or it can't be held: this one then neither reads nor writes
    // there.
    std::optional<std::string> Trouble() const;

    // Starts the game and runs its first frame. A game that is running ends first; its save and the clock stay.
    void Start();

    void Step(int frames = 1);
    void Wait(float seconds) { Step(FramesOf(seconds)); }
    // Moves the local clock alone.
    void MoveClock(double seconds);

    // A press in one frame and its release in the next.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    // Two fingers about the middle of the window, from one distance apart to the other.
    void Pinch(float from, float to);
    // With the mouse in the middle of the window.
    void Wheel(float notches);

    // In place of all other scenes, and runs its first frame. A number left 0 stays as it is, unless the scene needs
    // one.
    void Open(const std::string& scene, int restaurant = 0, int level = 0, int job = 0);

    // Returns when all that has changed is in the save, or with what kept it out.
    std::optional<SaveTrouble> FlushSave();
    // What went wrong, if anything did. `background` shows wherever nothing is drawn, as 0xRRGGBB.
    std::optional<std::string> Shot(const std::string& pngFile, std::uint32_t background = 0);

private:
    struct Stroke {
        Vec2 from, to;
    };

    void Swipe(std::initializer_list<Stroke> fingers);
    Vec2 Middle() const { return game->display.windowSize / 2; }

    std::unique_ptr<AssetFolder> assets;
    std::unique_ptr<SaveFolder> folder;
    std::unique_ptr<Window> window; // Opened for the first shot.
    std::int64_t frames = 0;
};

} // namespace brimvalo
