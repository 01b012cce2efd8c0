/*
 * Starts the game from different saves and window sizes and checks what it makes of them. Tests
 * pass a save as JSON text to StartAfresh, change settings through Store, and compare what the
 * driver's memory holds after FlushSave. The rest follow the entry scene: where it leads, which
 * pages it fetches ahead and what music plays.
 */
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace brimvalo {
namespace {

using StartUpTest = GameTest;

// All defaults go out in a single save, so no half-filled one can be left. The second start must
// keep the 7 and not put the 100 back.
TEST_F(StartUpTest, TheFirstLaunchStoresAllDefaultsAtOnceAndOnlyOnce) {
    ASSERT_EQ(Driver().memory.saves, 1);
    EXPECT_EQ(nlohmann::json::parse(*Driver().memory.saved), R"({
        "FirstLaunch": 1, "MUSICFLAG": 1, "EFFECTFLAG": 1, "VIBRATEFLAG": 1, "LIFECOUNT": 5, "LIFE_FILL_LAST": "0",
        "COINCOUNT": 100, "DIAMONDCOUNT": 5, "BOOSTER1": 3, "BOOSTER2": 3, "BOOSTER3": 3, "BOOSTER4": 3, "BOOSTER5": 3,
        "REWARD_D": 1, "REWARD_M": 5, "REWARD_Y": 2022, "REWARD_DAY": 1, "REWARDACTIVE": 1, "REWARDSTATUS": 0,
        "PROMOLAUNCHCNT": 0, "HOTEL_LOCK_1": 1, "LEVEL_LOCK_1": 1, "TIMETOUPGRADEFLAG": 0})"_json);

    Store("COINCOUNT", 7);
    Restart();
    EXPECT_EQ(Stored("COINCOUNT"), 7);
}

TEST_F(StartUpTest, NumbersOutOfRangeReadAsTheNearestInteger) {
    StartAfresh(R"({"FirstLaunch": 1, "COINCOUNT": 1e30, "DIAMONDCOUNT": -99999999999, "BOOSTER1": 3e0})");
    // A default is only added where the key is absent, so the 100 must not replace the huge
    // number, which reads as the largest int.
    Driver().game->settings.Add("COINCOUNT", 100);
    EXPECT_EQ(Stored("COINCOUNT"), std::numeric_limits<int>::max());
    EXPECT_EQ(Stored("DIAMONDCOUNT"), std::numeric_limits<int>::min());
    EXPECT_EQ(Stored("BOOSTER1"), 3);
}

TEST_F(StartUpTest, KeysThatTheGameDoesNotKnowAreKeptAsTheyAre) {
    // Whatever they hold, of any kind, as it stands.
    constexpr const char* Unknown = R"("ANOTHER_GAME": "its own", "BOOSTER": 6, "BOOSTER1_": "x", "HALF": 0.5,
        "FLAG": true, "NOTHING": null, "LIST": [1, "a", {"b": 2.5}], "HUGE": 99999999999, "TINY": -99999999999)";
    // Some of these keys differ from a known one by a single character: BOOSTER is the start of
    // BOOSTER1, and BOOSTER1_ goes on past it. Neither may be taken for it.
    StartAfresh(fmt::format(R"({{"FirstLaunch": 1, "COINCOUNT": 4242, {}}})", Unknown));
    // A changed value makes the game write the save anew, so the unknown keys have to pass through
    // its own writer.
    Store("COINCOUNT", 4243);
    Driver().FlushSave();
    EXPECT_EQ(nlohmann::json::parse(*Driver().memory.saved),
              nlohmann::json::parse(fmt::format(R"({{"FirstLaunch": 1, "COINCOUNT": 4243, {}}})", Unknown)));
}

TEST_F(StartUpTest, UnknownNumbersComeBackAsTheyWere) {
    // Those just past an int's ends, and unsigned ones that wrap into its range when read as signed.
    for (const char* number :
         {"18446744073709551615", "18446744071562067968", "9223372036854775808", "-9223372036854775808", "0.1",
          "-2.5e-7", "2147483647", "2147483648", "-2147483648", "-2147483649"}) {
        SCOPED_TRACE(number);
        StartAfresh(fmt::format(R"({{"FirstLaunch": 1, "COINCOUNT": 4242, "FROM_A_NEWER_GAME": {}}})", number));
        Store("COINCOUNT", 4243);
        Driver().FlushSave();
        // Compared as texts, because the JSON library calls an integer and a float equal when
        // their values are.
        EXPECT_EQ(nlohmann::json::parse(*Driver().memory.saved)["FROM_A_NEWER_GAME"].dump(),
                  nlohmann::json::parse(number).dump());
    }
}

TEST_F(StartUpTest, UnknownKeysMayNestAsANewerGameWouldAndBracketsInTextsAreText) {
    // Sixteen levels in all: the save's object, ten lists, and five more in the middle.
    const std::string nested = std::string(10, '[') + R"({"a": [{"b": {"c": [1, 2]}}]})" + std::string(10, ']');
    // The note holds 200 opening brackets around an escaped quote. Counting them, or ending the
    // text at that quote, would make the save look far too deep.
    const std::string save = fmt::format(R"({{"FirstLaunch": 1, "COINCOUNT": 4242, "NESTED": {}, "NOTE": "{}\"{}"}})",
                                         nested, std::string(100, '['), std::string(100, '{'));
    StartAfresh(save);
    EXPECT_EQ(Stored("COINCOUNT"), 4242);
    Store("COINCOUNT", 4243);
    Driver().FlushSave();
    auto expected = nlohmann::json::parse(save);
    expected["COINCOUNT"] = 4243;
    EXPECT_EQ(nlohmann::json::parse(*Driver().memory.saved), expected);
}

// The object that holds the keys is the first level. Brackets count only outside texts, which a quote ends unless a
// backslash escapes it, and a backslash escapes another.
TEST_F(StartUpTest, ASaveNestsThirtyTwoDeepAtMost) {
    // Makes one list fewer than the depth, as the save's own object is a level: nested(32) is 31
    // lists.
    const auto nested = [](int depth) { return std::string(depth - 1, '[') + std::string(depth - 1, ']'); };
    const std::tuple<const char*, std::string, bool> cases[]{
        {"32 deep", nested(32), true},
        {"33 deep", nested(33), false},
        {"33 deep after a text that ends in a backslash", R"("\\", "MORE": )" + nested(33), false},
        {"33 deep within a text after an escaped backslash and quote", R"("\\\")" + std::string(33, '[') + '"', true},
    };
    for (const auto& [what, held, loads] : cases) {
        SCOPED_TRACE(what);
        StartAfresh(fmt::format(R"({{"FirstLaunch": 1, "COINCOUNT": 4242, "FROM_A_NEWER_GAME": {}}})", held));
        // A save nested too deeply is refused as a whole, so even the plain coin count before the
        // nested part is not taken from it.
        EXPECT_EQ(Stored("COINCOUNT") == 4242, loads);
    }
}

TEST_F(StartUpTest, TheScreensShapeChoosesThePicture) {
    constexpr float Normal = 1024.f / 768, Wide = 1136.f / 621, ExtraWide = 2436.f / 1125;
    // The sizes sit on the borders: 1499 by 1000 is still Normal and 1500 by 1000, exactly 1.5, is
    // Wide. From 2:1 on it is ExtraWide. An upright window counts by its longer side, so 1080 by
    // 2160 gets the same picture as 2160 by 1080.
    const std::pair<WindowSize, float> screens[]{
        {{2048, 1536}, Normal}, {{1000, 1000}, Normal},    {{1499, 1000}, Normal},   {{1500, 1000}, Wide},
        {{2280, 1200}, Wide},   {{2160, 1080}, ExtraWide}, {{1080, 2160}, ExtraWide}};
    for (const auto& [size, shape] : screens) {
        options.size = size;
        StartAfresh();
        const Vec2 picture = Driver().game->display.Picture().Size();
        EXPECT_NEAR(picture.x / picture.y, shape, 0.001) << size.width << "x" << size.height;
    }
}

TEST_F(StartUpTest, TheEntrySceneLeadsToTheTutorialUntilThatHasBegun) {
    // Only the value 1 leads past the tutorial. A 2 is treated like 0.
    for (const auto& [begun, next] : {std::pair{0, "Tutorial"}, {2, "Tutorial"}, {1, "MainScreen"}}) {
        StartAfresh();
        Store("TUTORIAL", begun);
        EXPECT_NEAR(WaitUntil([&] { return SceneName() != "EntryScene"; }), 3.35, 0.04);
        EXPECT_EQ(SceneName(), next);
    }
}

TEST_F(StartUpTest, TheEntrySceneFetchesWhatTheNextOneShowsBesidesWhatItHolds) {
    for (const auto& [save, next] :
         {std::pair{"{}", "Tutorial"}, {R"({"FirstLaunch": 1, "TUTORIAL": 1})", "MainScreen"}}) {
        StartAfresh(save);
        // Copied, since the driver's list changes as soon as the next scene comes in.
        const std::vector<std::string> held = Driver().graphics.held;
        std::set<std::string> expected(Driver().graphics.expected.begin(), Driver().graphics.expected.end());
        WaitUntil([&] { return SceneName() == next; });
        std::set<std::string> shown(Driver().graphics.held.begin(), Driver().graphics.held.end());
        // What remains is what the next scene shows and the entry scene lacked. The sets must be
        // equal, so a page fetched for nothing fails as much as a missing one.
        for (const std::string& page : held)
            shown.erase(page);
        EXPECT_EQ(expected, shown) << next;
    }
}

TEST_F(StartUpTest, MusicFollowsTheSceneAndRunsOnWhereItIsTheSame) {
    for (const char* scene : {"MainScreen", "MainLevelScreen", "SubLevelScreen", "UpgradeScreen", "DailyReward"})
        Open(scene);
    std::vector<std::string> tunes = TakeSounds();
    // Leaves only the music, whose clips have BGS in their names. Five scenes give three tunes, so
    // a tune that the next scene shares is not started again.
    std::erase_if(tunes, [](const std::string& clip) { return clip.find("BGS") == std::string::npos; });
    EXPECT_THAT(tunes, testing::ElementsAre("Sounds/MSBGSnd", "Sounds/LSBGSnd", "Sounds/BGSound"));
    EXPECT_FLOAT_EQ(Driver().audio.musicVolume, 0.3f);

    Store("MUSICFLAG", 0);
    // The flag is written straight to the settings, and the volume is checked after a new start.
    Restart();
    EXPECT_EQ(Driver().audio.musicVolume, 0);
}

} // namespace
} // namespace brimvalo
