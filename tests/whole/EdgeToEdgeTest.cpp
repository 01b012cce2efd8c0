/*
 * Opens each scene and pop-up at six window shapes and looks for edges that the picture leaves
 * bare. `Places` lists where to go, `Visit` goes there, and two checks follow. One takes a shot
 * over black and another over white and compares the pixels along the edges; the other measures
 * the plain covers against the window. Failures are added without stopping, so one run names every
 * bare edge of a shape.
 */
#include "level/TablePopupManager.h"
#include "support/GameTest.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <filesystem>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Every scene and pop-up fills the window to its edges, in every landscape shape from 5:4 to 2.7:1.
namespace brimvalo {
namespace {

struct Shape {
    const char* name;
    WindowSize size;
};

// Small, so that the shots are quick; the layout depends on the shape alone.
constexpr Shape Shapes[] = {{"5:4", {675, 540}},   {"16:10", {864, 540}}, {"16:9", {960, 540}},
                            {"20:9", {1200, 540}}, {"21:9", {1260, 540}}, {"2.7:1", {1458, 540}}};

// GoogleTest finds this by the type's namespace and prints the name in its messages instead of the
// bytes.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

// `Visit` opens the scene, makes the taps in order and then, if asked, shows the level's end.
struct Place {
    std::string name, scene;
    int restaurant = 0, level = 0, job = 0;
    std::vector<std::string> taps; // Each followed by a second.
    bool levelComplete = false;
};

std::vector<Place> Places() {
    std::vector<Place> places = {
        {.name = "Entry", .scene = "EntryScene"},
        {.name = "Tutorial", .scene = "Tutorial", .restaurant = 1, .level = 1, .job = 1},
        {.name = "Title", .scene = "MainScreen"},
        {.name = "Map", .scene = "MainLevelScreen"},
        {.name = "Jobs", .scene = "SubLevelScreen", .restaurant = 1},
        {.name = "DailyReward", .scene = "DailyReward"},
        {.name = "Shop", .scene = "MainScreen", .taps = {"OnNavigateRoute_4"}},
        {.name = "Achievements", .scene = "Achievements"},
        {.name = "Upgrades", .scene = "UpgradeScreen", .restaurant = 1},
        {.name = "HouseAd", .scene = "SubLevelScreen", .restaurant = 1, .taps = {"FreeCoin"}},
        {.name = "Leaderboard", .scene = "MainScreen", .taps = {"OnButtonClick_5"}},
        {.name = "Pause", .scene = "Table1", .restaurant = 1, .level = 1, .job = 1, .taps = {"BackBtn"}},
        {.name = "LevelComplete", .scene = "Table1", .restaurant = 1, .level = 1, .job = 1, .levelComplete = true},
    };
    // The ten kitchens, each at its first job, which with the list above makes 23 places for each
    // shape.
    for (int restaurant = 1; restaurant <= 10; ++restaurant)
        places.push_back({.name = fmt::format("Table{}", restaurant),
                          .scene = fmt::format("Table{}", restaurant),
                          .restaurant = restaurant,
                          .level = 1,
                          .job = 1});
    return places;
}

// The system's OpenGL drivers leak when they are unloaded, so what is taken while a test of shots runs is not counted.
struct LeaksUncounted {
#if defined(__SANITIZE_ADDRESS__)
    // Memory taken between these two calls isn't reported as leaked, even if the driver is
    // unloaded later.
    LeaksUncounted() { __lsan_disable(); }
    ~LeaksUncounted() { __lsan_enable(); }
#endif
};

class EdgeToEdgeTest : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    // A member, so it is in force before `SetUp` makes the first use of the game and until the
    // test is over.
    LeaksUncounted uncounted;

    // Has to come before anything starts the game, which takes its window size from the options.
    void SetUp() override { options.size = GetParam().size; }

    void Visit(const Place& place) {
        Open(place.scene, place.restaurant, place.level, place.job);
        // Past the target pop-up, so that customers come in.
        Wait(place.level ? 5 : 1.5f);
        for (const std::string& name : place.taps) {
            Tap(name);
            Wait(1);
        }
        if (place.levelComplete) {
            // The pop-up is called up directly, as playing the job to its end would take long; the
            // numbers just fill it.
            for (SceneObject* object : AllObjects())
                if (auto* popups = object->Get<TablePopupManager>()) popups->ShowLevelComplete(3, 120);
            Wait(1);
        }
    }

    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    Surface ShotOver(std::uint32_t background) {
        // The process number keeps test processes that run side by side from writing over each
        // other's shots.
        const std::string file = testing::TempDir() + "edge-" + std::to_string(getpid()) + ".png";
        EXPECT_EQ(Driver().Shot(file, background), std::nullopt);
        const Surface shot(IMG_Load(file.c_str()), SDL_FreeSurface);
        std::filesystem::remove(file);
        // Brings each shot to three bytes a pixel, whatever format the file had. A shot that
        // couldn't be loaded gives null, which `ExpectEdgesDrawn` checks.
        return {shot ? SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr, SDL_FreeSurface};
    }

    // Where nothing opaque is drawn, what the window is cleared to shows, through any dimming too: a black and a
    // white clearing then tell apart.
    void ExpectEdgesDrawn(const std::string& where) {
        // No step is asked for between the two shots: anything that moved in the meantime would
        // differ and count as bare.
        const Surface black = ShotOver(0x000000), white = ShotOver(0xffffff);
        ASSERT_TRUE(black && white);
        const int width = black->w, height = black->h;
        const auto bare = [&](int x, int y) {
            // Rows are `pitch` bytes apart, which may be more than three times the width. In the
            // top row of a 675 wide shot, the last pixel starts at byte 674 * 3 = 2022.
            const std::size_t at = static_cast<std::size_t>(y * black->pitch + x * 3);
            return std::memcmp(static_cast<const Uint8*>(black->pixels) + at,
                               static_cast<const Uint8*>(white->pixels) + at, 3) != 0;
        };
        const auto count = [](int length, const std::function<bool(int)>& isBare) {
            int found = 0;
            for (int i = 0; i < length; ++i)
                found += isBare(i) ? 1 : 0;
            return found;
        };
        // A bare corner counts for both of its edges.
        const std::pair<const char*, int> edges[] = {
            {"left", count(height, [&](int y) { return bare(0, y); })},
            {"right", count(height, [&](int y) { return bare(width - 1, y); })},
            {"top", count(width, [&](int x) { return bare(x, 0); })},
            {"bottom", count(width, [&](int x) { return bare(x, height - 1); })},
        };
        for (const auto& [edge, pixels] : edges)
            if (pixels) ADD_FAILURE() << where << ": " << pixels << " pixels of the " << edge << " edge are bare";
    }

    // Edges that coincide count as enclosed, so a cover of exactly the window's size passes.
    static bool Encloses(const Rect& outer, const Rect& inner) {
        return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
               outer.max.y >= inner.max.y;
    }

    // Dimming, a fade or a curtain that covers the picture covers the window as well.
    void ExpectCoversReachTheEdges(const std::string& where) {
        // The picture may be smaller than the window, and a cover fitted to the picture would then
        // leave strips beside it.
        const Rect picture = Driver().game->display.Picture(), window{{}, Driver().game->display.windowSize};
        for (SceneObject* object : AllObjects()) {
            if (!object->IsShown() || !object->sprite || object->sprite->name != "Solid") continue;
            const Rect pixels = PixelsOf(*object);
            // Plain areas that don't cover the whole picture, such as a panel, aren't covers and
            // may end anywhere.
            if (!Encloses(pixels, picture)) continue;
            if (!Encloses(pixels, window))
                ADD_FAILURE() << where << ": " << object->name << " covers the picture but not the window";
        }
    }
};

// One game goes through all the places of a shape in turn, so `where`, such as "Shop at 16:9", is
// what tells the failures apart.
TEST_P(EdgeToEdgeTest, EveryScenesArtReachesEachEdge) {
    for (const Place& place : Places()) {
        const std::string where = fmt::format("{} at {}", place.name, GetParam().name);
        Visit(place);
        ExpectEdgesDrawn(where);
        ExpectCoversReachTheEdges(where);
    }
}

TEST_P(EdgeToEdgeTest, TheFadeCoversTheWindow) {
    // No wait after this: the fade is still up just after the scene's first frame, and later there
    // would be nothing to measure.
    Open("MainScreen");
    ExpectCoversReachTheEdges(fmt::format("The fade at {}", GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(, EdgeToEdgeTest, testing::ValuesIn(Shapes), [](const testing::TestParamInfo<Shape>& shape) {
    std::string name = shape.param.name;
    // Test names may hold only letters, digits and underscores, so "2.7:1" becomes "2_7_1". A new
    // shape's name must still differ from the others after this.
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
    return name;
});

} // namespace
} // namespace brimvalo
