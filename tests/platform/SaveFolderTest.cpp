/*
 * Runs the game on a scratch folder and checks what becomes of save.json, its previous copy, the
 * save.json.tmp draft and the copies set aside as damaged. Tests store through SaveCoins, spoil
 * files with Overwrite, then call StartAfresh so that the next Stored has to come from the disk.
 * Two SaveCoins calls in a row leave the first amount in the previous copy, which is the one
 * expected back after damage. To make saving fail, a folder is put where the draft goes.
 */
#include "platform/desktop/Files.h"
#include "support/GameTest.h"
#include "support/Process.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <fstream>

namespace brimvalo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaveFolderTest : public GameTest {
protected:
    // The game starts at the first call that needs it, so the folder is set before that, and a
    // test may still change it or plant files in it.
    void SetUp() override { options.saveFolder = folder.path; }
    // The game's writer may still be storing, and must be done before the folder goes.
    void TearDown() override {
        GameTest::TearDown();
        EndGame();
    }

    // The flush puts the amount into the file before this returns, unless saving fails. The
    // trouble that FlushSave returns is dropped here, so tests of failure look at the files, the
    // log or the screen.
    void SaveCoins(int coins) {
        Store("COINCOUNT", coins);
        Driver().FlushSave();
    }

    // The temporary stream closes at the end of the statement, so the next line already finds the
    // whole text in the file.
    void Overwrite(const char* name, const std::string& text) { std::ofstream(folder.path / name) << text; }
    std::string Contents(const std::string& name) { return ReadFile(folder.path / name).value_or("(missing)"); }

    Scratch folder;
};

TEST_F(SaveFolderTest, TheNextRunFindsWhatWasStoredEvenInANewFolder) {
    // None of these three levels exists, so the game has to make them all.
    options.saveFolder = folder.path / "not/there/yet";
    Store("COINCOUNT", 123);
    Store("LIFE_FILL_LAST", "638");
    // No flush here: a step and the restart must be enough to bring the values to the disk.
    Driver().Step();
    StartAfresh();
    EXPECT_EQ(Stored("COINCOUNT"), 123);
    EXPECT_EQ(StoredText("LIFE_FILL_LAST"), "638");
}

TEST_F(SaveFolderTest, ADamagedSaveIsSetAsideAndThePreviousCopyTakesOver) {
    int round = 0;
    // These all parse as JSON but give a key a value of the wrong type. COINCOUNT is a whole
    // number, so neither "4242" nor 42.5 will do, and LIFE_FILL_LAST is text, so 638 won't.
    const std::string wrongShapes[]{
        R"({"FirstLaunch": 1, "COINCOUNT": "4242"})",
        R"({"FirstLaunch": "1", "COINCOUNT": 4242})",
        R"({"FirstLaunch": 1, "LIFE_FILL_LAST": 638})",
        R"({"BOOSTER1": 77, "COINCOUNT": 42.5})",
        R"({"UGSTATUS1_2": true})",
        R"({"ACHMT_COUNT3": null})",
        R"({"COINCOUNT": [1]})",
    };
    // An empty file, one cut off, bytes that aren't UTF-8, and valid JSON that is no object.
    std::vector<std::string> damages{"", "{\"COINCOUNT\": 9", "\xff\x01 garbage", "[1, 2]"};
    damages.insert(damages.end(), std::begin(wrongShapes), std::end(wrongShapes));
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        // Round 1 leaves 999 in save.json and 201 in the previous copy, so 201 has to come back
        // once save.json is spoiled.
        SaveCoins(200 + ++round);
        SaveCoins(999);
        Overwrite("save.json", damage);
        StartAfresh();
        EXPECT_EQ(Stored("COINCOUNT"), 200 + round);
        // One of the damaged saves says 77 here, and nothing of it may be taken over.
        EXPECT_EQ(Stored("BOOSTER1"), 3);
        // The number rises with each save set aside, so round 2 must not write over the first one.
        EXPECT_EQ(Contents("save.json.damaged-" + std::to_string(round)), damage);
    }
}

TEST_F(SaveFolderTest, ASaveThatIsNoRegularFileOrIsHugeIsSetAside) {
    using Make = std::function<void(const std::filesystem::path& save)>;
    // Opening a pipe that has no writer blocks, and /dev/zero never ends, so a plain read of
    // either would hang. The last case is twice the limit of 4 MiB.
    const std::pair<const char*, Make> cases[]{
        {"a pipe", [](const auto& save) { mkfifo(save.c_str(), 0666); }},
        {"a link to an endless file", [](const auto& save) { std::filesystem::create_symlink("/dev/zero", save); }},
        {"a folder", [](const auto& save) { std::filesystem::create_directory(save); }},
        {"8 MiB", [](const auto& save) { std::ofstream(save) << '{' << std::string(8 << 20, ' ') << '}'; }},
    };
    int round = 0;
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        SaveCoins(200 + ++round);
        SaveCoins(999);
        // The calls that make a pipe, a link or a folder don't replace a file that has the name
        // already.
        std::filesystem::remove(folder.path / "save.json");
        make(folder.path / "save.json");
        StartAfresh();
        EXPECT_EQ(Stored("COINCOUNT"), 200 + round);
        EXPECT_TRUE(folder.Files().contains("save.json.damaged-" + std::to_string(round)));
    }
}

// Far below the size limit, but too deep for whatever reads JSON by recursion.
TEST_F(SaveFolderTest, ASaveNestedDeeperThanAnyTheGameWritesIsSetAsideEvenAtTheStartOfAGame) {
    const std::string deep =
        R"({"FirstLaunch": 1, "FROM_A_NEWER_GAME": )" + std::string(70'000, '[') + std::string(70'000, ']') + "}";
    SaveCoins(201);
    SaveCoins(999);
    Overwrite("save.json", deep);
    StartAfresh();
    EXPECT_EQ(Stored("COINCOUNT"), 201);
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both texts of 140,000 brackets on a
    // failure.
    EXPECT_TRUE(Contents("save.json.damaged-1") == deep);

    SaveCoins(202);
    SaveCoins(999);
    Overwrite("save.json", deep);
    // The program below is another process on the same folder, and would be refused while this
    // game holds it.
    EndGame();
    const auto [exitCode, output, errors] =
        Process(fmt::format("\"$BUILD/brimvalo-drive\" --save '{}'", folder.path.string()), "get COINCOUNT\n").Finish();
    EXPECT_EQ(exitCode, 0);
    EXPECT_THAT(output, HasSubstr(R"("value":202)"));
    EXPECT_THAT(errors, HasSubstr("A damaged save was set aside as save.json.damaged-2."));
    EXPECT_TRUE(Contents("save.json.damaged-2") == deep);
}

// What the game writes, it reads back: a save that would grow past the limit isn't written, and the last one stays.
TEST_F(SaveFolderTest, ASaveThatGrowsToTheSizeLimitIsKeptAndOnePastItIsNeverLeftUnreadable) {
    // The 19 bytes left are just what one more entry takes: "STAR_COUNT_1" with its quotes is 14,
    // then come a colon, a space, the 1, a comma and a line break.
    constexpr std::size_t Limit = 4 << 20, NearTheLimit = Limit - 19;
    SaveCoins(200);
    auto saved = nlohmann::json::parse(Contents("save.json"));
    // The key goes in empty first, so that dump(0) counts its name and quotes, and the filler
    // makes up exactly the rest.
    saved["FROM_A_NEWER_GAME"] = "";
    saved["FROM_A_NEWER_GAME"] = std::string(NearTheLimit - saved.dump(0).size(), 'x');
    Overwrite("save.json", saved.dump(0));
    ASSERT_EQ(Contents("save.json").size(), NearTheLimit);
    StartAfresh();
    ASSERT_EQ(Stored("COINCOUNT"), 200);

    // What a won job stores, over a few frames: the first just fits, the others don't.
    Store("STAR_COUNT_1", 1);
    // 350 has as many digits as 200, so only the new entry adds to the size.
    SaveCoins(350);
    EXPECT_EQ(Contents("save.json").size(), Limit);
    for (const char* family : {"ACHMT_COUNT", "ACHMT_CLAIM"}) {
        for (int achievement = 1; achievement <= 10; ++achievement)
            Store(family + std::to_string(achievement), 1);
        const auto trouble = Driver().FlushSave();
        ASSERT_TRUE(trouble);
        EXPECT_EQ(trouble->title, "Can't Save");
        EXPECT_EQ(trouble->text,
                  "Your progress can't be saved: it has grown past 4 MiB. You can play on, and what was saved before "
                  "is kept.");
    }

    StartAfresh();
    EXPECT_EQ(Stored("COINCOUNT"), 350);
    EXPECT_EQ(Stored("STAR_COUNT_1"), 1);
    EXPECT_EQ(Stored("ACHMT_COUNT1"), 0);
    EXPECT_THAT(folder.Files(), testing::Each(testing::Not(HasSubstr("damaged"))));
    EXPECT_TRUE(nlohmann::json::parse(Contents("save.json"))["FROM_A_NEWER_GAME"] == saved["FROM_A_NEWER_GAME"]);
}

TEST_F(SaveFolderTest, TheDraftIsANewFileAndNeverWhatALinkPlantedThereLeadsTo) {
    const Scratch elsewhere;
    const auto victim = elsewhere.path / "victim";
    std::ofstream(victim) << "mine";
    SaveCoins(200);
    // Opening the draft for writing in the plain way would follow this link and put the save into
    // the victim.
    std::filesystem::create_symlink(victim, folder.path / "save.json.tmp");
    SaveCoins(300);
    EXPECT_EQ(ReadFile(victim), "mine");
    // If this file were reused without being cut, its tail would follow the shorter save and spoil
    // it.
    Overwrite("save.json.tmp", "a stale draft that is longer than the save");
    SaveCoins(400);
    StartAfresh();
    EXPECT_EQ(Stored("COINCOUNT"), 400);
    EXPECT_FALSE(folder.Files().contains("save.json.tmp"));
}

TEST_F(SaveFolderTest, WithBothCopiesDamagedANewGameBeginsAndNeitherIsLost) {
    Overwrite("save.json", "one");
    Overwrite("save.previous.json", "two");
    EXPECT_EQ(Stored("LIFECOUNT"), 5);
    Driver().FlushSave();
    EXPECT_THAT(folder.Files(),
                ElementsAre("save.json", "save.json.damaged-1", "save.previous.json", "save.previous.json.damaged-1"));
    EXPECT_EQ(Contents("save.previous.json.damaged-1"), "two");
}

// Once until a save gets through, and again if saving fails after that.
TEST_F(SaveFolderTest, AFailingDiskIsReportedWithItsReasonOnceAtATimeAndTheOldSaveStaysWhole) {
    // With a folder under the draft's name the draft can't be created, and the system's reason is
    // "File exists".
    const auto draftInTheWay = folder.path / "save.json.tmp";
    SaveCoins(200);
    const std::string before = Contents("save.json");
    testing::internal::CaptureStderr();
    // Unlike the folder's permissions, this stops root as well.
    std::filesystem::create_directory(draftInTheWay);
    SaveCoins(300);
    SaveCoins(400);
    EXPECT_EQ(Contents("save.json"), before);
    std::filesystem::remove(draftInTheWay);
    SaveCoins(500);
    std::filesystem::create_directory(draftInTheWay);
    SaveCoins(77'777);
    SaveCoins(88'888);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("Your progress can't be saved: File exists."));
    // 300 and 400 fail and give one line, 500 gets through, then 77,777 and 88,888 fail and give
    // the second.
    EXPECT_EQ(std::ranges::count(log, '\n'), 2) << log;

    std::filesystem::remove(draftInTheWay);
    StartAfresh();
    EXPECT_EQ(Stored("COINCOUNT"), 500);
}

TEST_F(SaveFolderTest, EachTroubleIsToldOnceInTheGameUntilThePlayerClosesIt) {
    const auto damageBoth = [&] {
        Overwrite("save.json", "one");
        Overwrite("save.previous.json", "two");
    };
    const auto damageOne = [&] {
        SaveCoins(200);
        SaveCoins(300);
        Overwrite("save.json", R"({"COINCOUNT": "4242"})");
    };
    const auto breakTheDisk = [&] {
        // One good save comes first, so that the game is running and has something to keep when
        // saving begins to fail.
        Driver().FlushSave();
        std::filesystem::create_directory(folder.path / "save.json.tmp");
        SaveCoins(400);
        SaveCoins(500);
    };
    const std::tuple<std::function<void()>, bool, std::string, std::string> cases[]{
        {damageBoth, true, "Starting Over",
         "The save and its previous copy were damaged, and were set aside. A new game begins."},
        {damageOne, true, "Save Damaged", "A damaged save was set aside as save.json.damaged-1."},
        {breakTheDisk, false, "Can't Save",
         "Your progress can't be saved: File exists. You can play on, and what was saved before is kept."},
    };
    for (const auto& [cause, atStart, title, text] : cases) {
        SCOPED_TRACE(title);
        // The old game must be over before its files go. The emptied folder also makes the numbers
        // start at damaged-1 again, as the second case expects.
        EndGame();
        for (const auto& entry : std::filesystem::directory_iterator(folder.path))
            std::filesystem::remove_all(entry);
        cause();
        if (atStart) StartAfresh();
        const auto told = [&] { return Shown("MsgPopCanvas") && Text("MsgTitle") == title && Text("MsgText") == text; };
        WaitUntil(told, 2);
        if (atStart) {
            // It comes again if its scene leaves before the player has closed it.
            WaitUntil([&] { return SceneName() != "EntryScene"; });
            WaitUntil(told, 5);
        }
        Tap("MsgOkay");
        Wait(1);
        EXPECT_FALSE(Shown("MsgPopCanvas"));
        // In the last case the folder is still in the way, so this save fails too, yet the closed
        // message must stay away.
        SaveCoins(600);
        Wait(5);
        EXPECT_FALSE(Shown("MsgPopCanvas"));
    }
}

TEST_F(SaveFolderTest, ATroubleMetWhileAJobIsPlayedWaitsForAPause) {
    Open("Table1", 1, 4, 1);
    Wait(4);
    Driver().FlushSave();
    std::filesystem::create_directory(folder.path / "save.json.tmp");
    SaveCoins(400);
    Wait(2);
    // Else it would take the taps while the customers wait.
    EXPECT_FALSE(Shown("MsgPopCanvas"));
    // The missing message proves something only if the job is still running, since a pause would
    // let it show.
    ASSERT_FALSE(Paused());
    Tap("BackBtn");
    WaitUntil([&] { return Shown("MsgPopCanvas") && Text("MsgTitle") == "Can't Save"; }, 1);
    Tap("MsgOkay");
    Wait(1);
    EXPECT_FALSE(Shown("MsgPopCanvas"));
    // The button closes the message alone, and the pause that BackBtn opened has to remain.
    EXPECT_TRUE(Shown("Pause"));
}

} // namespace
} // namespace brimvalo
