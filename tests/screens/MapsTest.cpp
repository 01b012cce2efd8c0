/*
 * Covers the two maps: MainLevelScreen, where houses lead to restaurants, and SubLevelScreen,
 * where one restaurant's levels lie along a trail. Most tests write progress to the store first,
 * then open a map and read it back through its objects' names, states and window pixels. Those
 * that try several window shapes call StartAfresh after each change of options.size, so that the
 * game runs in the new window. Two areas matter: the picture, where the controls keep, and the
 * view, which may be larger and must still be filled with land.
 */
#include "screens/ScreenTest.h"

namespace brimvalo {
namespace {

// These are 4:3, 16:9 and 19.5:9.
constexpr WindowSize Aspects[]{{1024, 768}, {1920, 1080}, {2340, 1080}};

class MapsTest : public ScreenTest {
protected:
    // One won job per level is enough to open what comes after. With last below first, as in
    // WinLevels(1, 0) for the first restaurant, nothing is stored.
    void WinLevels(int first, int last) {
        for (int level = first; level <= last; ++level)
            Store(fmt::format("STAR_COUNT_{}", level), 1);
    }

    // The drag is centred on the window's middle, so that long ones stay inside: {-600, 0} in a
    // window 1024 wide runs from 812 to 212. The map follows the finger, so a negative x brings
    // what lies further right into view.
    void Swipe(Vec2 way, int times = 1) {
        for (const Vec2 middle = Driver().game->display.windowSize / 2; times > 0; --times)
            Driver().Drag(middle - way / 2, middle + way / 2);
    }

    // In window pixels, all that the object and what it holds draw.
    static Rect Drawn(const SceneObject& object) {
        // Children and labels may reach past an object's own sprite, so their bounds are joined
        // all the way down; hidden children are left out.
        Rect drawn = object.ToPixels()(object.SpriteBounds());
        if (object.label) drawn = drawn.Union(object.ToPixels()(object.label->layout.bounds));
        for (const auto& child : object.Children())
            if (child->IsShown()) drawn = drawn.Union(Drawn(*child));
        return drawn;
    }

    // In window pixels, the map's land: the level map's is one drawing, the restaurant map's its middle and two ends.
    Rect Land(const char* land) {
        Rect drawn = Pixels(land);
        // Compared through a string_view, since two plain const char pointers would be compared by
        // address.
        if (land == std::string_view("ML_Land"))
            drawn = drawn.Union(Pixels("ML_LandWest")).Union(Pixels("ML_LandEast"));
        return drawn;
    }

    // Whether the land reaches past the left, right and bottom of the window's view, which may be wider or taller
    // than the picture.
    bool LandFillsView(const char* land) {
        const Rect view = Driver().game->display.View(), rect = Land(land);
        return rect.min.x <= view.min.x && rect.max.x >= view.max.x && rect.max.y >= view.max.y;
    }
};

TEST_F(MapsTest, HousesAndBackButtonsLeadBetweenTheMaps) {
    Open("MainLevelScreen");
    Tap("House_3"); // Through the opening fade.
    Tap("House_1"); // Too late.
    EXPECT_EQ(State("House_3"), "TapEffect");
    EXPECT_EQ(TimesPlayed("Sounds/PSnd1"), 1);
    EXPECT_NEAR(WaitUntil([&] { return SceneName() == "SubLevelScreen"; }), 0.75f, 0.06f);
    // The first level of restaurant 3 is 2 * 15 + 1 = 31.
    EXPECT_EQ(Text("LevelBtn_1/Pumpkin/LevelNo"), "31");

    Wait(0.6f);
    // The way to the next restaurant stands far along the trail, so the map is swiped there first.
    // Its index counts from 0: OpenHouse2_3 leads to restaurant 4, whose first level is 46.
    Swipe({-800, 0}, 3);
    Tap("OpenHouse2_3");
    // The map is already being left, so no job may open any more.
    Tap("LevelBtn_15");
    EXPECT_FALSE(Shown("TargetPopCanvas"));
    Wait(1.5f);
    EXPECT_EQ(Text("LevelBtn_1/Pumpkin/LevelNo"), "46");

    for (const char* scene : {"MainLevelScreen", "MainScreen"}) {
        Tap("BackCall");
        Wait(1);
        EXPECT_EQ(SceneName(), scene);
    }
}

TEST_F(MapsTest, NothingOpensOnceTheLevelMapIsBeingLeft) {
    Store("LIFECOUNT", 0);
    // The refill has only just begun, so no life comes back in time and LevelBtn_1 would offer
    // energy if it still answered.
    Store("LIFE_FILL_LAST", std::to_string(Driver().system.LocalTicks()));
    for (const char* control : {"CoinPanel", "DiamondPanel", "FreeCoin", "LifeCountPan", "LevelBtn_1"}) {
        Visit("SubLevelScreen", 1);
        Tap("BackCall");
        // There is no wait after BackCall, so this tap lands while the map is still there but on
        // its way out.
        Tap(control);
        EXPECT_FALSE(Exists("ShopCanvas") || Exists("AdClose") || Shown("EnrgyPopCanvas")) << control;
    }
}

TEST_F(MapsTest, TheShopCoversTheLevelMapAndItsCountersCatchUp) {
    Visit("SubLevelScreen", 1);
    Press("CoinPanel");
    // The shop lies over the level's button, so this tap must not open a job underneath.
    Tap("LevelBtn_1");
    WatchAd("FreeCoin");
    Press("CloseTrigger");
    EXPECT_FALSE(Shown("TargetPopCanvas"));
    EXPECT_EQ(Text("CoinCountLab"), "200");
}

TEST_F(MapsTest, ATapMaySlipByLessThanTwentyPixels) {
    // Each axis is measured for itself: {19, -19} is almost 27 pixels long and still a tap, while
    // 20 along one axis makes a drag.
    const std::pair<Vec2, bool> slips[]{{{19, -19}, true}, {{20, 0}, false}, {{0, -20}, false}};
    for (const auto& [slip, taps] : slips) {
        Visit("SubLevelScreen", 1);
        // Starting on a whole pixel keeps rounding from turning a slip of 19 into one of 20.
        const Vec2 middle = Pixels("LevelBtn_3").Centre(), from{std::round(middle.x), std::round(middle.y)};
        Driver().Drag(from, from + slip);
        EXPECT_EQ(Shown("TargetPopCanvas"), taps) << slip.x << ", " << slip.y;
    }
}

TEST_F(MapsTest, ARestaurantIsReachedWhenEveryLevelBeforeItHasAWonJob) {
    // Only level 30 is left out. That holds back restaurant 3 but not restaurant 4, for which the
    // fifteen levels just before it, 31 to 45, are enough. A stored 1 means reached.
    WinLevels(1, 29);
    WinLevels(31, 45);
    Visit("MainLevelScreen");
    EXPECT_EQ(Stored("HOTEL_LOCK_2"), 1);
    EXPECT_EQ(Stored("HOTEL_LOCK_3"), 0);
    EXPECT_EQ(Stored("HOTEL_LOCK_4"), 1);
}

TEST_F(MapsTest, TheCamerasGlideToWhereThePlayerHasGot) {
    for (const WindowSize size : Aspects) {
        options.size = size;
        StartAfresh();
        // Runs upwards because stored progress adds up: each round keeps the levels won before, so
        // the restaurant to find is the furthest one.
        for (int restaurant = 1; restaurant <= 10; ++restaurant) {
            WinLevels(1, (restaurant - 1) * 15);
            Visit("MainLevelScreen");
            EXPECT_TRUE(IsOnScreen(fmt::format("House_{}", restaurant))) << restaurant << " at " << size.width;
        }
        // The camera goes by the highest unlocked level, so the lower ones can stay unlocked.
        for (int level = 1; level <= 15; ++level) {
            Store(fmt::format("LEVEL_LOCK_{}", level), 1);
            Visit("SubLevelScreen", 1);
            EXPECT_TRUE(IsOnScreen(fmt::format("LevelBtn_{}", level))) << level << " at " << size.width;
            EXPECT_TRUE(LandFillsView("SL_Land"));
        }
    }
}

TEST_F(MapsTest, AWindowThatShowsMoreThanThePictureFirstShowsTheSameMapOnIt) {
    // What each map shows at first on the picture, against its middle, and after a short drag.
    const auto firstViews = [this](WindowSize size) {
        options.size = size;
        StartAfresh();
        std::vector<Vec2> seen;
        // The furthest restaurant and level reached; each glide's target differs.
        for (const auto& [reached, level] : {std::pair{1, 1}, {5, 8}, {10, 12}}) {
            WinLevels(1, (reached - 1) * 15);
            Visit("MainLevelScreen");
            Wait(0.5f); // The camera's glide.
            // Measured from the picture's middle, so that windows of different sizes can be
            // compared.
            seen.push_back(Pixels(fmt::format("House_{}", reached)).Centre() -
                           Driver().game->display.Picture().Centre());
            Store(fmt::format("LEVEL_LOCK_{}", level), 1);
            Visit("SubLevelScreen", 1);
            Wait(0.5f);
            seen.push_back(Pixels("LevelBtn_1").Centre() - Driver().game->display.Picture().Centre());
            // It has to be 20 pixels or more, or it would count as a tap.
            Swipe({30, 0}); // Moves it along, without a jump.
            seen.push_back(Pixels("LevelBtn_1").Centre() - Driver().game->display.Picture().Centre());
        }
        return seen;
    };
    // Each class's own shape, then windows of that class, at the same scale, that are wider or taller.
    const std::pair<WindowSize, WindowSize> shapes[] = {{{1024, 768}, {1150, 768}},
                                                        {{1024, 768}, {1024, 819}},
                                                        {{1976, 1080}, {2040, 1080}},
                                                        {{2340, 1080}, {2916, 1080}}};
    for (const auto& [own, more] : shapes) {
        const std::vector<Vec2> expected = firstViews(own), seen = firstViews(more);
        for (std::size_t view = 0; view < seen.size(); ++view)
            EXPECT_LT((seen[view] - expected[view]).Length(), 1) << view << " at " << more.width << "x" << more.height;
    }
}

TEST_F(MapsTest, TheMoonAndTheHilltopCastleShowBesideTheHousesAtFirstView) {
    for (const WindowSize size : Aspects) {
        options.size = size;
        StartAfresh();
        Visit("MainLevelScreen");
        Wait(0.5f); // The camera's glide.
        for (const char* sight : {"Moon/Map_Moon", "Castle"}) {
            const Rect seen = Pixels(sight);
            EXPECT_TRUE(IsOnScreen(sight)) << sight << " at " << size.width;
            for (int house = 1; house <= 10; ++house) {
                // Drawn takes in all that hangs on the house. Being apart along one axis is enough
                // to leave the sight free, so only an overlap with both width and height counts.
                const Vec2 covered = Drawn(Object(fmt::format("House_{}", house))).Overlap(seen).Size();
                EXPECT_FALSE(covered.x > 0 && covered.y > 0)
                    << sight << " under house " << house << " at " << size.width;
            }
        }
    }
}

TEST_F(MapsTest, DragsStopAtTheEdges) {
    // The classes' own shapes, and windows that show more than the picture: 5:4, 16:10 and 2.7:1.
    for (const WindowSize size : {Aspects[0], Aspects[1], Aspects[2], {1280, 1024}, {1280, 800}, {2916, 1080}}) {
        options.size = size;
        StartAfresh();
        for (const auto& [scene, land] : {std::pair{"MainLevelScreen", "ML_Land"}, {"SubLevelScreen", "SL_Land"}}) {
            Visit(scene, 1);
            const float start = Land(land).min.x;
            Swipe({-600, -200}, 8);
            // Shows that the map has really moved, as one that stands still would pass the edge
            // checks too.
            EXPECT_LT(Land(land).min.x, start - 600) << scene;
            EXPECT_TRUE(LandFillsView(land)) << scene;
            Swipe({600, 200}, 8);
            EXPECT_TRUE(LandFillsView(land)) << scene;
        }
    }
}

TEST_F(MapsTest, OnlyTheRestaurantMapZoomsAndAtMostTwofold) {
    Visit("MainLevelScreen");
    const float width = Pixels("House_3").Size().x;
    // The fingers spread ninefold, yet the map stops at twice its size; the wheel likewise can't
    // take it below the size it opened with.
    Driver().Pinch(100, 900);
    EXPECT_NEAR(Pixels("House_3").Size().x, 2 * width, 0.1f);
    Driver().Wheel(-50);
    EXPECT_NEAR(Pixels("House_3").Size().x, width, 0.1f);
    // Zooming out shows more of the map at once, so its place must be held within the edges again.
    EXPECT_TRUE(LandFillsView("ML_Land"));

    Visit("SubLevelScreen", 1);
    const Vec2 size = Pixels("LevelBtn_1").Size();
    Driver().Pinch(100, 900);
    Driver().Wheel(5);
    EXPECT_NEAR(Pixels("LevelBtn_1").Size().x, size.x, 0.1f);
}

TEST_F(MapsTest, APopupHoldsTheLevelMapStill) {
    Visit("SubLevelScreen", 1);
    Tap("LevelBtn_1");
    const Vec2 place = Pixels("LevelBtn_1").min;
    // Neither this drag nor the tap on the other level may get past the pop-up.
    Swipe({-600, 0});
    Tap("LevelBtn_2");
    EXPECT_EQ(Pixels("LevelBtn_1").min, place);
    EXPECT_EQ(Text("TargetTitle"), "Level 1  - 1");
}

TEST_F(MapsTest, TheTrailShowsTheProgress) {
    // Level 16 is the first of restaurant 2. A count of 50, far beyond a level's three jobs, shows
    // as three stars and counts as finished.
    Store("STAR_COUNT_16", 50);
    Store("STAR_COUNT_17", 1);
    Store("LEVEL_LOCK_18", 1);
    Visit("SubLevelScreen", 2);
    EXPECT_TRUE(Shown("LevelBtn_1/Pumpkin/LS_StarF_3"));
    EXPECT_TRUE(Shown("LevelBtn_2/Pumpkin/LS_StarF_1"));
    EXPECT_FALSE(Shown("LevelBtn_2/Pumpkin/LS_StarF_2"));
    EXPECT_EQ(State("LevelBtn_2/Pumpkin/PumkinE"), "SL_PumpkinE");
    EXPECT_EQ(State("LevelBtn_3/Pumpkin"), "SL_PumpkinJump");
    // The blinking line is numbered two below the furthest level: LvlLines_1 for level 3 here, and
    // LvlLines_13 for level 15 further down.
    EXPECT_EQ(State("LvlLines_1"), "SL_LineBlink");
    EXPECT_FALSE(Shown("LvlLines_2"));

    Tap("LevelBtn_1");
    EXPECT_EQ(Text("MsgTitle"), "Level 16");
    EXPECT_EQ(Text("MsgText"), "You have finished all jobs in this level.");
    EXPECT_FALSE(Shown("TargetPopCanvas"));

    // Nothing is left to point at once the last level has a won job.
    Store("LEVEL_LOCK_150", 1);
    Store("STAR_COUNT_150", 1);
    Visit("SubLevelScreen", 10);
    EXPECT_EQ(State("LvlLines_13"), "SL_LineBlink");
    EXPECT_EQ(State("LevelBtn_15/Pumpkin"), "Idle");
    for (int house = 0; house < 10; ++house) {
        // The index counts from 0, so OpenHouse_9 belongs to restaurant 10. No OpenHouse2_ shows,
        // as there is no restaurant after it.
        EXPECT_EQ(Shown(fmt::format("OpenHouse_{}", house)), house == 9);
        EXPECT_FALSE(Shown(fmt::format("OpenHouse2_{}", house)));
    }
}

TEST_F(MapsTest, FreeRewardsArePaidAfterTheirAds) {
    Visit("SubLevelScreen", 1);
    Press("FreeCoin");
    Press("AdClose"); // Too early to earn anything.
    for (const char* offer : {"FreeCoin", "FreeDiamond"}) {
        WatchAd(offer);
        Wait(2);
    }
    // A new game's 100 coins and 100 from one ad; had the ad closed early paid too, this would be
    // 300.
    EXPECT_EQ(Text("CoinCountLab"), "200");
    EXPECT_EQ(Text("DiamCountLab"), "7");
    EXPECT_EQ(Stored("DIAMONDCOUNT"), 7);
}

} // namespace
} // namespace brimvalo
