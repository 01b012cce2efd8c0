/*
 * Runs the game by hand, with input queued on it and then taken up by the frames that Step runs.
 * Step also moves the local clock, so time stands still between calls unless MoveClock is used.
 * Start has to come before whatever touches the game, since there is none until then. The game is
 * built on assets and storage that the harness owns, so it must end before they do.
 */
#include "driver/Harness.h"

#include "core/GlobalManager.h"
#include "platform/Ticks.h"
#include "platform/desktop/SaveFolder.h"
#include "platform/desktop/Window.h"

#include <ctime>

namespace brimvalo {
namespace {

using enum PointerEvent::Kind;

// A text from the options wins over the file of the same path; other paths are read from the
// folder.
struct PatchedAssets : AssetFolder {
    explicit PatchedAssets(const HarnessOptions& options) : texts(options.assetTexts) {}

    std::optional<std::string> Read(const std::string& path) override {
        const auto patch = texts.find(path);
        return patch == texts.end() ? AssetFolder::Read(path) : patch->second;
    }

    std::map<std::string, std::string> texts;
};

} // namespace

std::optional<std::int64_t> ParseLocalTime(const std::string& text) {
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    if (!end || *end) return std::nullopt;
    // timegm corrects the fields in place, so the day is kept first: 2026-02-31 becomes 3 March,
    // and 31 against 3 refuses it. Reading the fields as UTC keeps zone and daylight shifts out of
    // the local time.
    const int day = time.tm_mday;
    const std::int64_t ticks = TicksOfLocalMilliseconds(timegm(&time) * 1000);
    // The conversion moves a day that the month lacks into the next month.
    return day == time.tm_mday && ticks >= 0 ? std::optional(ticks) : std::nullopt;
}

Harness::Harness(HarnessOptions wanted) : options(std::move(wanted)), assets(std::make_unique<PatchedAssets>(options)) {
    if (!options.saveFolder.empty()) folder = std::make_unique<SaveFolder>(options.saveFolder);
    // Throws if `now` can't be parsed, so callers check it with ParseLocalTime beforehand.
    system.ticks = ParseLocalTime(options.now).value();
    system.online = options.online;
    system.ads = options.ads;
}

Harness::~Harness() {
    // Members are destroyed in reverse order, which would take the assets and the save folder away
    // before the game that was built on them.
    game.reset();
}

std::optional<std::string> Harness::Trouble() const {
    return folder ? folder->Trouble() : std::nullopt;
}

void Harness::Start() {
    // The old game's changes must reach the storage before emplace destroys it, or the new game
    // would start without them.
    if (game) FlushSave();
    Storage& storage = folder ? static_cast<Storage&>(*folder) : memory;
    const Vec2 size{static_cast<float>(options.size.width), static_cast<float>(options.size.height)};
    game.emplace(Device{*assets, graphics, audio, storage, system}, size, options.seed);
    Step();
}

void Harness::Step(int count) {
    // A frame isn't a whole number of ticks, and sixty of them must make exactly a second.
    const auto ticksAt = [](std::int64_t frame) { return frame * TicksPerSecond / FramesPerSecond; };
    for (; count > 0; --count, ++frames) {
        runFrame(*game);
        // If a second had 100 ticks, the first three frames would take 1, 2 and 2, and the
        // sixtieth would end on exactly 100.
        system.ticks += ticksAt(frames + 1) - ticksAt(frames);
    }
}

void Harness::MoveClock(double seconds) {
    system.ticks += std::llround(seconds * TicksPerSecond);
}

void Harness::Tap(Vec2 point) {
    for (const PointerEvent::Kind kind : {Down, Up}) {
        game->input.Queue({kind, 0, point.x, point.y});
        Step();
    }
}

void Harness::Drag(Vec2 from, Vec2 to) {
    Swipe({{from, to}});
}

void Harness::Pinch(float from, float to) {
    const Vec2 half{0.5f, 0};
    // From 200 to 400, the fingers start 100 pixels either side of the middle and end 200 from it.
    Swipe({{Middle() - half * from, Middle() - half * to}, {Middle() + half * from, Middle() + half * to}});
}

// One finger takes 12 frames: a press, ten moves and a release. Two take 14, as their presses and
// releases need two frames each.
void Harness::Swipe(std::initializer_list<Stroke> fingers) {
    constexpr int Moves = 10;
    const auto send = [&](PointerEvent::Kind kind, int move) {
        int pointer = 0;
        for (const auto& [from, to] : fingers) {
            const Vec2 at = Lerp(from, to, static_cast<float>(move) / Moves);
            game->input.Queue({kind, pointer++, at.x, at.y});
        }
        // The engine gives a press or a release a frame of its own, and the next finger waits for that.
        Step(kind == Move ? 1 : pointer);
    };
    send(Down, 0);
    for (int move = 1; move <= Moves; ++move)
        send(Move, move);
    send(Up, Moves);
}

void Harness::Wheel(float notches) {
    game->input.Queue({Move, 0, Middle().x, Middle().y});
    game->input.QueueWheel(notches);
    Step(2);
}

void Harness::Open(const std::string& scene, int restaurant, int level, int job) {
    constexpr std::string_view Kitchen = "Table";
    const bool isKitchen = scene.starts_with(Kitchen);
    // "Table12" gives 12. Without digits the number stays 0, and TABLENO is then left as it was.
    if (isKitchen && restaurant == 0) std::from_chars(&scene[Kitchen.size()], &scene[scene.size()], restaurant);
    const auto set = [](int& number, int wanted, bool needed) {
        if (wanted != 0) number = wanted;
        if (needed && number == 0) number = 1;
    };
    set(GlobalManager::TABLENO, restaurant, scene == "SubLevelScreen" || scene == "UpgradeScreen");
    set(GlobalManager::LEVELNO, level, isKitchen);
    set(GlobalManager::SUBLVLNO, job, isKitchen);

    // A shop that was open goes without closing.
    GlobalManager::SHOPENABLE = GlobalManager::SHOPRETURN = false;
    game->clock.timeScale = 1;
    game->scenes.Load(scene);
    Step();
}

std::optional<SaveTrouble> Harness::FlushSave() {
    // Changes go to the storage first, because Flush can't wait for what it hasn't been given.
    game->settings.StoreChanges();
    return folder ? folder->Flush() : std::nullopt;
}

std::optional<std::string> Harness::Shot(const std::string& pngFile, std::uint32_t background) {
    if (!window) window = std::make_unique<Window>(*assets, Window::Kind::Offscreen, options.size);
    window->Hold(graphics.held, graphics.held.size());
    if (!window->SavePng(game->Draw(), pngFile, background))
        return window->Trouble().value_or("can't write " + pngFile);
    return std::nullopt;
}

} // namespace brimvalo
