/*
 * Drives the game through the text commands that a person or a script would send, one line in and
 * one JSON answer out. Most tests call Answer directly through Say and read the parsed answer,
 * while the last one starts the separate driver program and compares its screenshots. Scene
 * objects, settings, clock and save are also checked behind the commands' backs, so that an answer
 * can't merely claim success.
 */
#include "driver/Commands.h"
#include "platform/desktop/Files.h"
#include "support/Process.h"
#include "support/StageTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace brimvalo {
namespace {

using nlohmann::json;

class CommandsTest : public StageTest {
protected:
    // At this size a canvas unit is a pixel.
    void SetUp() override { options.size = {1024, 768}; }

    // Parsing throws on an answer that isn't valid JSON, so every command sent this way also tests
    // the form of its answer.
    json Say(const std::string& line) { return json::parse(Answer(Driver(), line)); }
};

TEST_F(CommandsTest, LookDescribesAnObjectAndAllBelowIt) {
    SceneObject& panel = AddToCanvas({.name = "Panel", .at = {100, 50}, .tapArea = Box(200, 100)});
    panel.Add({.name = "Bar", .sprite = "Solid", .size = {40, 10}, .fillKind = Fill::Horizontal, .active = false})
        .fill = 0.25f;
    panel.Add({.name = "Label", .text = "Boo"}).tag = "cooked";

    const json objects = Say("look Panel")["objects"];
    ASSERT_EQ(objects.size(), 3);
    // The rectangle is the top left corner and the size, with y downwards. The panel's middle is
    // at 512 + 100 and 384 - 50, so its corner is at 612 - 100 = 512 and 334 - 50 = 284.
    EXPECT_EQ(objects[0]["rect"], json({512, 284, 200, 100}));
    EXPECT_EQ(objects[0]["tappable"], true);
    EXPECT_EQ(objects[1],
              json::parse(R"({"path": "Services/Canvas/_/Panel/Bar", "shown": false, "rect": [592, 329, 40, 10],
                                          "tag": "Untagged", "sprite": "Solid", "fill": 0.25})"));
    EXPECT_EQ(objects[2]["text"], "Boo");
    EXPECT_EQ(objects[2]["tag"], "cooked");
}

TEST_F(CommandsTest, ANameIsTheEndOfAPathAndTheFirstThatIsShownWins) {
    AddToWorld({.name = "Left", .active = false}).Add({.name = "Lid"});
    AddToWorld({.name = "Right"}).Add({.name = "Lid"});
    EXPECT_EQ(Say("look Lid")["objects"][0]["path"], "Services/World/Right/Lid");
    // A hidden object can still be looked at when the path leads to nothing else, but the tap
    // below is refused.
    EXPECT_EQ(Say("look Left/Lid")["objects"][0]["shown"], false);
    // A path is matched by whole names, not by the end of its letters.
    EXPECT_EQ(Say("look ight/Lid")["ok"], false);
    EXPECT_EQ(Say("tap Left/Lid")["ok"], false);
}

TEST_F(CommandsTest, AnAnswerHoldsTheSoundsAndFaultsOfItsOwnCommand) {
    Say("open MainScreen");
    Say("wait 1");
    EXPECT_THAT(Say("tap DReward")["sounds"], testing::Contains("Sounds/ButtonTapSFX"));
    // This fault arises between two commands. The next answer reports it and takes it off the
    // list, so the one after is empty.
    AddToWorld().SetSprite("Nothing");
    EXPECT_EQ(Say("wait 0")["faults"], json({"no sprite Nothing"}));
    const json quiet = Say("wait 0");
    EXPECT_EQ(quiet["sounds"], json::array());
    EXPECT_EQ(quiet["faults"], json::array());
    EXPECT_EQ(Say("wait 1")["scene"], "DailyReward");
}

// Opened directly, the shop hasn't been reached through another screen, and its message box must
// be there all the same.
TEST_F(CommandsTest, TheShopCanSpeakWhenItIsOpenedAlone) {
    options.ads = false;
    for (const char* line : {"open ShopScreen", "wait 1", "tap FreeCoin"})
        Say(line);
    EXPECT_EQ(Text("MsgTitle"), "No Video");
}

TEST_F(CommandsTest, SettingsAndTheClockCanBeSet) {
    Say("set COINCOUNT -12");
    Say(R"(set NOTE "two \"words\"")");
    EXPECT_EQ(Say("get COINCOUNT")["value"], -12);
    EXPECT_EQ(Say("get NOTE")["value"], "two \"words\"");
    // An absent key is not an error and reads as 0.
    EXPECT_EQ(Say("get ABSENT")["value"], 0);

    // Ticks are tenths of a microsecond counted from the start of the year 1.
    EXPECT_EQ(ParseLocalTime("2000-01-01T00:00:00"), 630'822'816'000'000'000);
    const std::int64_t before = Driver().system.ticks;
    Say("wait 3");
    Say("clock -63");
    // Three seconds forward and 63 back make -60, at ten million ticks a second.
    EXPECT_EQ(Driver().system.ticks - before, -600'000'000);
}

TEST_F(CommandsTest, ABadCommandIsRefusedAndDoesNothing) {
    const std::int64_t frame = GameClock().RealFrame();
    // The refusals cover unknown words, wrong counts, numbers out of range and values of the wrong
    // kind: COINCOUNT takes an integer and no quoted text, LIFE_FILL_LAST a text and no bare
    // number. The byte \xff is not valid UTF-8, yet the answer that refuses it must still be valid
    // JSON.
    for (const char* line :
         {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap Nobody", "tap 1", "tap \xff", "drag 1 2 3",
          "open Attic", "open Table1 11", "set COINCOUNT 1.5", "set COINCOUNT 99999999999", "set COINCOUNT lots",
          "set COINCOUNT \"4242\"", "set LIFE_FILL_LAST 638", "clock 1e30"}) {
        const json answer = Say(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer.contains("error") && answer.contains("scene")) << line;
    }
    // No frame has run and no setting has changed, so a refused command leaves no trace.
    EXPECT_EQ(GameClock().RealFrame(), frame);
    EXPECT_EQ(Stored("COINCOUNT"), 100);
}

TEST_F(CommandsTest, WithASaveAnAnswerIsOkOnlyWhileTheChangesAreOnDisk) {
    const Scratch folder;
    options.saveFolder = folder.path;
    EXPECT_EQ(Say("set COINCOUNT 200")["ok"], true);
    // Unlike the folder's permissions, this stops root as well.
    std::filesystem::create_directory(folder.path / "save.json.tmp");
    // Until a store gets through, what the game holds isn't on disk, whatever the command. A refusal did nothing.
    const std::pair<const char*, const char*> answers[]{
        {"set COINCOUNT 300", "can't be saved"},
        {"get COINCOUNT", "can't be saved"},
        {"set COINCOUNT lots", "an integer or a quoted text"},
    };
    for (const auto& [line, error] : answers) {
        const json answer = Say(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_THAT(answer.value("error", ""), testing::HasSubstr(error)) << line;
    }
    EXPECT_EQ(Say("get COINCOUNT")["value"], 300);
    std::filesystem::remove(folder.path / "save.json.tmp");
    // With the way clear the next change is stored, and the answers are ok again.
    EXPECT_EQ(Say("set COINCOUNT 400")["ok"], true);
    EndGame();
    EXPECT_THAT(ReadFile(folder.path / "save.json"), testing::Optional(testing::HasSubstr(R"("COINCOUNT": 400)")));
}

TEST(DriverProgram, AnswersEachLineAndDrawsTheSameGameForTheSameSeed) {
    const Scratch folder;
    const auto shoot = [&](const std::string& name, const std::string& seconds) {
        const std::string file = folder.path / name;
        // The system's OpenGL drivers leak when they are unloaded.
        const auto outcome =
            Process("-u DISPLAY ASAN_OPTIONS=detect_leaks=0 \"$BUILD/brimvalo-drive\" --size 640x360 --seed 7",
                    "open MainScreen\nwait " + seconds + "\nshot " + file + "\nshot /nowhere/at/all.png")
                .Finish();
        EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
        // Four commands give four lines. The last shot can't be written, which is reported in its
        // answer and doesn't end the program with an error.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 4);
        EXPECT_THAT(outcome.output, testing::HasSubstr("can't write /nowhere"));
        return ReadFile(file).value_or("");
    };
    const std::string first = shoot("first.png", "2");
    EXPECT_TRUE(first.starts_with("\x89PNG"));
    // Compared outside the macro, so that a failure doesn't print whole pictures.
    EXPECT_TRUE(first == shoot("again.png", "2"));
    // Shows that the scene moves at all. Otherwise the equal pictures above would prove little
    // about the seed.
    EXPECT_FALSE(first == shoot("later.png", "3"));
}

} // namespace
} // namespace brimvalo
