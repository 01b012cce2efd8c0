#include "core/Keys.h"
#include "engine/SceneManager.h"
#include "screens/maps/MapCamera.h"
#include "screens/upgrades/UpgradeShelf.h"
#include "support/GameTest.h"
#include "tables/UpgradeManager.h"
#include "tutorial/TapThrough.h"

#include <fmt/ranges.h>

// Every control fits a finger on a small phone held sideways, and no two that can be tapped together overlap.
namespace brimvalo {
namespace {

// 44 CSS px each way on an 844 by 390 phone beside its notch, where the picture shrinks to 750 by 369 px.
constexpr float FingerUnits = 80;
// 12 CSS px on that phone.
constexpr float ReadableUnits = 22;
// What turning units into window pixels and back may lose.
constexpr float RoundingUnits = 0.05f;
// How far a text keeps inside the picture's edge, clear of a phone's rounded corners.
constexpr float EdgeUnits = 12;

struct AspectClass {
    const char* name;
    WindowSize size;
};

constexpr AspectClass Classes[] = {{"4:3", {1024, 768}}, {"16:9", {1920, 1080}}, {"19.5:9", {2340, 1080}}};

struct Place {
    std::string name, scene;
    int restaurant = 0, level = 0, job = 0;
    bool upgraded = false;                           // Every item of the restaurant bought to the top.
    std::vector<std::pair<std::string, int>> stored; // Before the scene opens.
    bool eachPopup = true;                           // Judges each pop-up alone too, unless another row does.
    float wait = 0.4f;                               // After the scene's fade.
    std::vector<std::string> taps;                   // Then, each followed by a second.
    int pans = 0;                                    // Then the map or list dragged leftwards by most of a picture.
    bool wholeNames = false;                         // Its map shows every name whole at first view.
    bool playsOn = false;                            // Then judged again at each of the guide's steps.
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

// A tap area as the finger meets it: an object with those nested in it, which answer the same tap.
struct Target {
    std::string path;
    Rect pixels, seen;               // All of it, and what the window and any cropping list show.
    std::tuple<int, int, int> order; // Canvas after world, then layer, then the order of drawing.
    bool passesTapOn = false;
    bool moves = false; // In a list or on a map, which the player moves under what stays put.

    bool OnCanvas() const { return std::get<0>(order) != 0; }
    // In canvas units, what a finger can reach. A list or a map may bring the rest into view, but elsewhere a control
    // counts only on the picture, where controls keep.
    Vec2 Reach(float unitsPerPixel) const {
        const Rect reach = OnCanvas() && !moves ? pixels.Overlap(Screen().Picture()) : pixels;
        return Vec2{std::max(reach.Size().x, 0.f), std::max(reach.Size().y, 0.f)} * unitsPerPixel;
    }
};

int LayerOf(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent)
        if (at->layer) return *at->layer;
    return 0;
}

bool CoversPicture(const Rect& pixels) {
    const Rect picture = Screen().Picture();
    return pixels.min.x <= picture.min.x && pixels.min.y <= picture.min.y && pixels.max.x >= picture.max.x &&
           pixels.max.y >= picture.max.y;
}

// The guide's spotlight takes the tap meant for what it lights.
bool PassesTapOn(const SceneObject& object) {
    return object.name == "TutCircle";
}

// A control answers its own taps; what is nested in another tap area answers with it. A list's scrolling area is no
// target, but what it holds is.
void Gather(const SceneObject& object, bool canvas, Rect seen, std::vector<Target>& found, int& drawn,
            std::optional<std::size_t> around, bool moves = false) {
    if (!object.IsActive()) return;
    const int order = drawn++;
    const bool scrolls = object.Get<ScrollView>() != nullptr;
    if (scrolls) around.reset();
    moves = moves || scrolls || object.Get<MapCamera>();
    if (!object.tapArea.IsEmpty() && !scrolls) {
        const Rect pixels = PixelsOf(object), overlap = pixels.Overlap(seen);
        const Rect visible = overlap.IsEmpty() ? Rect{} : overlap;
        if (around && !object.Get<Button>()) {
            found[*around].pixels = found[*around].pixels.Union(pixels);
            found[*around].seen = found[*around].seen.Union(visible);
        } else {
            found.push_back(
                {object.Path(), pixels, visible, {canvas, LayerOf(object), order}, PassesTapOn(object), moves});
            around = found.size() - 1;
        }
    }
    if (object.cropsChildren) seen = seen.Overlap(PixelsOf(object));
    for (const auto& child : object.Children())
        Gather(*child, canvas, seen, found, drawn, around, moves);
}

// What a finger could tap now: under the topmost backdrop nothing counts, and a backdrop is no control.
std::vector<Target> TapTargets() {
    std::vector<Target> all;
    int drawn = 0;
    for (const bool canvas : {false, true})
        for (const auto& scene : Scenes().Loaded())
            if (!canvas || !scene->held) {
                std::vector<Target> found;
                Gather(canvas ? scene->canvas : scene->world, canvas, Screen().View(), found, drawn, std::nullopt);
                all.insert(all.end(), found.begin(), found.end());
            }
    // Layers may be below zero, so that nothing is under a backdrop until one shows.
    std::optional<std::tuple<int, int, int>> floor;
    for (const Target& target : all)
        if (CoversPicture(target.pixels)) floor = std::max(floor.value_or(target.order), target.order);
    std::erase_if(all, [&](const Target& target) {
        return target.seen.IsEmpty() || (floor && target.order <= *floor) || CoversPicture(target.pixels);
    });
    return all;
}

// The texts below those roots that the window shows.
std::vector<const SceneObject*> ShownTexts(const std::vector<SceneObject*>& roots) {
    std::vector<const SceneObject*> texts;
    for (SceneObject* root : roots)
        for (const SceneObject* object : ObjectsFrom(*root))
            if (object->IsShown() && object->label && !object->label->layout.letters.empty() &&
                !PixelsOf(*object).Overlap(Screen().View()).IsEmpty())
                texts.push_back(object);
    return texts;
}

// A list or a map brings what it holds in past the edge.
bool Moves(const SceneObject& object) {
    for (const SceneObject* at = object.parent; at; at = at->parent)
        if (at->cropsChildren || at->Get<ScrollView>() || at->Get<MapCamera>()) return true;
    return false;
}

// Whole and clear of the edge, or the player reads half a word.
bool KeepsInside(const SceneObject& text, float unitsPerPixel) {
    const Rect picture = Screen().Picture(), pixels = PixelsOf(text);
    const float edge = EdgeUnits / unitsPerPixel - RoundingUnits;
    return pixels.min.x >= picture.min.x + edge && pixels.min.y >= picture.min.y + edge &&
           pixels.max.x <= picture.max.x - edge && pixels.max.y <= picture.max.y - edge;
}

// The roots of the pop-ups that the scenes hold: each has a backdrop, at rest or open.
std::vector<SceneObject*> PopupRoots() {
    std::vector<SceneObject*> roots;
    for (const auto& scene : Scenes().Loaded())
        for (SceneObject* object : ObjectsFrom(scene->canvas))
            if (object->parent && (object->IsInState("UI_PopupBG") || object->IsInState("UI_PopBG")))
                roots.push_back(object->parent);
    return roots;
}

class TapAreaTest : public GameTest, public testing::WithParamInterface<Place> {
protected:
    std::vector<std::string> offenders;

    void Visit(const AspectClass& aspect) {
        const Place& place = GetParam();
        options.size = aspect.size;
        StartAfresh();
        if (place.upgraded)
            for (int item = 1; item <= UpgradeManager::UGTableItemCnt(place.restaurant); ++item)
                Store(keys::UpgradeStatus(place.restaurant, item), MaxUpgradeLevel);
        for (const auto& [key, value] : place.stored)
            Store(key, value);
        Open(place.scene, place.restaurant, place.level, place.job);
        Wait(0.6f + place.wait);
        for (const std::string& name : place.taps) {
            Tap(name);
            Wait(1);
        }
        const Rect picture = Screen().Picture();
        for (int pan = 0; pan < place.pans; ++pan) {
            Driver().Drag(picture.Centre() + Vec2{picture.Size().x * 0.4f, 0},
                          picture.Centre() - Vec2{picture.Size().x * 0.4f, 0});
            Wait(1);
        }
    }

    // Overlaps are judged only as the game shows things. Without a pop-up, every text counts.
    void Judge(const AspectClass& aspect, SceneObject* popup = nullptr) {
        const std::string showing = fmt::format("{} {}", aspect.name, popup ? popup->name + " over the scene: " : "");
        const float unitsPerPixel = Screen().canvasSize.x / Screen().Picture().Size().x;
        const std::vector<Target> targets = TapTargets();
        for (const Target& target : targets)
            if (const Vec2 units = target.Reach(unitsPerPixel);
                std::min(units.x, units.y) < FingerUnits - RoundingUnits)
                offenders.push_back(fmt::format("{}{}: {:.0f} x {:.0f} units", showing, target.path, units.x, units.y));
        if (!popup) JudgeOverlaps(showing, targets, unitsPerPixel);

        std::vector<SceneObject*> texts{popup};
        if (!popup) {
            texts.clear();
            for (const auto& scene : Scenes().Loaded())
                texts.insert(texts.end(), {&scene->world, &scene->canvas});
        }
        for (const SceneObject* text : ShownTexts(texts)) {
            if (const float em = text->label->layout.size * text->ToPixels().up.Length() * unitsPerPixel;
                em < ReadableUnits - RoundingUnits)
                offenders.push_back(fmt::format("{}{}: text of {:.1f} units", showing, text->Path(), em));
            if ((!Moves(*text) || GetParam().wholeNames) && !KeepsInside(*text, unitsPerPixel))
                offenders.push_back(fmt::format("{}{}: text at the picture's edge", showing, text->Path()));
        }
    }

    // Areas that only touch share no more than a rounding. What the player moves may pass under what stays put, which
    // then takes the tap.
    void JudgeOverlaps(const std::string& showing, const std::vector<Target>& targets, float unitsPerPixel) {
        for (std::size_t a = 0; a < targets.size(); ++a)
            for (std::size_t b = a + 1; b < targets.size(); ++b) {
                const Vec2 shared = targets[a].seen.Overlap(targets[b].seen).Size() * unitsPerPixel;
                if (!targets[a].passesTapOn && !targets[b].passesTapOn && targets[a].moves == targets[b].moves &&
                    std::min(shared.x, shared.y) > RoundingUnits)
                    offenders.push_back(fmt::format("{}{}: overlaps {}", showing, targets[a].path, targets[b].path));
            }
    }

    // The scene as it stands, then each of its pop-ups alone over it. Opened by hand, a pop-up shows all its
    // alternatives at once, so only their sizes count; the rows that open one as a player does judge its overlaps.
    void JudgeWithPopups(const AspectClass& aspect) {
        Judge(aspect);
        if (!GetParam().eachPopup) return;
        const std::vector<SceneObject*> roots = PopupRoots();
        std::vector<SceneObject*> open;
        for (SceneObject* root : roots)
            if (root->IsActive()) open.push_back(root);
        for (SceneObject* root : open)
            root->SetActive(false);
        for (SceneObject* root : roots) {
            root->SetActive(true);
            Judge(aspect, root);
            root->SetActive(false);
        }
        for (SceneObject* root : open)
            root->SetActive(true);
    }
};

TEST_P(TapAreaTest, EveryControlFitsAFinger) {
    for (const AspectClass& aspect : Classes) {
        Visit(aspect);
        JudgeWithPopups(aspect);
        std::string step;
        if (GetParam().playsOn)
            TapThroughTutorial(Driver(), [&] {
                if (Shown("TutCircle") && Text("TutText") != step) {
                    step = Text("TutText");
                    Judge(aspect);
                }
                return false;
            });
    }
    EXPECT_TRUE(offenders.empty()) << offenders.size() << " tap areas and texts are too small for a phone:\n"
                                   << fmt::format("{}", fmt::join(offenders, "\n"));
}

int MostUpgradeItems() {
    int most = 1;
    for (int restaurant = 2; restaurant <= RestaurantCount; ++restaurant)
        if (UpgradeManager::UGTableItemCnt(restaurant) > UpgradeManager::UGTableItemCnt(most)) most = restaurant;
    return most;
}

// Enough goals reached that every row in view offers its claim.
std::vector<std::pair<std::string, int>> GoalsReached() {
    std::vector<std::pair<std::string, int>> counts;
    for (int number = 1; number <= 8; ++number)
        counts.emplace_back(keys::AchievementCount(number), 100000);
    return counts;
}

std::vector<Place> Places() {
    std::vector<Place> places = {
        {.name = "Entry", .scene = "EntryScene", .wait = 0},
        {.name = "Tutorial", .scene = "Tutorial", .restaurant = 1, .level = 1, .job = 1, .wait = 6, .playsOn = true},
        {.name = "Title", .scene = "MainScreen"},
        {.name = "Map", .scene = "MainLevelScreen", .wholeNames = true},
        {.name = "MapFarEnd", .scene = "MainLevelScreen", .pans = 4},
        {.name = "DailyReward", .scene = "DailyReward"},
        {.name = "Achievements", .scene = "Achievements"},
        {.name = "AchievementsToClaim", .scene = "Achievements", .stored = GoalsReached()},
        {.name = "ShopOverTitle", .scene = "MainScreen", .taps = {"OnNavigateRoute_4"}},
        {.name = "ShopFarEnd", .scene = "MainScreen", .taps = {"OnNavigateRoute_4"}, .pans = 4},
        {.name = "Settings", .scene = "MainScreen", .taps = {"OnButtonClick_3"}},
        {.name = "Promo", .scene = "MainScreen", .taps = {"PromoBtn"}},
        {.name = "JobTarget", .scene = "SubLevelScreen", .restaurant = 1, .taps = {"LevelBtn_1"}},
        {.name = "Energy", .scene = "SubLevelScreen", .restaurant = 1, .taps = {"LifeCountPan"}},
        {.name = "Ad", .scene = "SubLevelScreen", .restaurant = 1, .taps = {"FreeCoin"}},
        {.name = "UpgradeItem", .scene = "UpgradeScreen", .restaurant = 1, .taps = {"Item_1"}},
        {.name = "UpgradeAll", .scene = "UpgradeScreen", .restaurant = 1, .taps = {"ShowUpAll"}},
        {.name = "Pause",
         .scene = "Table1",
         .restaurant = 1,
         .level = 15,
         .job = 1,
         .eachPopup = false,
         .wait = 6,
         .taps = {"BackBtn"}},
    };
    // Played out in a real kitchen, so that the offer and the loss show as a player meets them.
    for (const auto& [name, taps] : {std::pair{"OutOfCustomers", std::vector<std::string>{}},
                                     std::pair{"JobFailed", std::vector<std::string>{"CLCloseS"}}})
        places.push_back({.name = name,
                          .scene = "Table1",
                          .restaurant = 1,
                          .level = 4,
                          .job = 1,
                          .stored = {{"COINCOUNT", 500}},
                          .eachPopup = false,
                          .wait = 600,
                          .taps = taps});
    const int longest = MostUpgradeItems();
    std::vector<std::string> pages;
    for (int page = 0; page * UpgradeShelf::ItemsPerPage < UpgradeManager::UGTableItemCnt(longest); ++page) {
        places.push_back({.name = fmt::format("UpgradesPage{}", page + 1),
                          .scene = "UpgradeScreen",
                          .restaurant = longest,
                          .taps = pages});
        pages.push_back("NextBtn");
    }
    for (int restaurant = 1; restaurant <= RestaurantCount; ++restaurant)
        for (const int pans : {0, 4})
            places.push_back({.name = fmt::format("Jobs{}{}", restaurant, pans ? "FarEnd" : ""),
                              .scene = "SubLevelScreen",
                              .restaurant = restaurant,
                              .pans = pans});
    for (int restaurant = 1; restaurant <= RestaurantCount; ++restaurant)
        for (const bool upgraded : {false, true})
            places.push_back({.name = fmt::format("Table{}{}", restaurant, upgraded ? "Upgraded" : "Bare"),
                              .scene = fmt::format("Table{}", restaurant),
                              .restaurant = restaurant,
                              .level = 15,
                              .job = 1,
                              .upgraded = upgraded,
                              .wait = 6});
    return places;
}

INSTANTIATE_TEST_SUITE_P(Everywhere, TapAreaTest, testing::ValuesIn(Places()),
                         [](const testing::TestParamInfo<Place>& info) { return info.param.name; });

} // namespace
} // namespace brimvalo
