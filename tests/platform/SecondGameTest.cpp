#include "platform/desktop/Files.h"
#include "support/Process.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace brimvalo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The message box must not wait for a click.
constexpr const char* Headless = "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
constexpr const char* Game = "\"$BUILD/brimvalo\" --size 320x240";
constexpr const char* Driver = "\"$BUILD/brimvalo-drive\"";

// A game that plays on the folder, once it has stored there.
struct FirstGame {
    explicit FirstGame(const fs::path& folder)
        : folder(folder), process(fmt::format("{} {} --save '{}'", Headless, Game, folder.string())) {
        // It holds the folder before it stores anything. Trying the lock here could keep the first game out instead.
        // The previous copy is written just after the save, so both are awaited before they are judged.
        for (const char* name : {"save.json", "save.previous.json"})
            if (!AppearsSoon(folder / name)) throw std::runtime_error("the first game never stored");
    }

    // Whatever a second one tried, neither copy of the save holds it.
    void ExpectItPlayedOnAlone() {
        EXPECT_EQ(process.Kill().exitCode, -1) << "the first game should have played on";
        for (const char* name : {"save.json", "save.previous.json"}) {
            const auto saved = nlohmann::json::parse(ReadFile(folder / name).value_or(""), nullptr, false);
            EXPECT_EQ(saved.value("DIAMONDCOUNT", 0), 5) << name;
        }
    }

    const fs::path folder;
    Process process;
};

// It says why in one line, and stops before it reads or writes anything.
void ExpectRefused(const std::string& program, const fs::path& folder, const std::string& words) {
    SCOPED_TRACE(program);
    const auto [exitCode, output, errors] =
        Process(fmt::format("{} {} --save '{}'", Headless, program, folder.string()), "set DIAMONDCOUNT 50\n").Finish();
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(output, "");
    EXPECT_THAT(errors, HasSubstr(words));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
}

std::string Running(const fs::path& folder) {
    return "Brimvalo is running already, on the save in " + folder.string() + ".";
}

TEST(SecondGame, ASecondGameOnAHeldSaveRefusesAndTheFirstPlaysOn) {
    const Scratch folder, elsewhere;
    FirstGame first(folder.path);
    for (const char* program : {Game, Driver})
        ExpectRefused(program, folder.path, Running(folder.path));

    const auto another =
        Process(fmt::format("{} --save '{}'", Driver, elsewhere.path.string()), "get LIFECOUNT\n").Finish();
    EXPECT_EQ(another.exitCode, 0);
    EXPECT_THAT(another.output, HasSubstr(R"("value":5)"));

    first.ExpectItPlayedOnAlone();
    EXPECT_THAT(folder.Files(), testing::Each(testing::Not(HasSubstr("damaged"))));
}

// What the folder holds, left by an older game, the player or a run under sudo, doesn't decide who holds it.
TEST(SecondGame, NothingDoneToAFileInTheFolderLetsASecondGameIn) {
    const auto lockFile = [](const fs::path& folder) { return folder / "save.lock"; };
    using Spoil = std::function<void(const fs::path& folder)>;
    const Spoil nothing = [](const fs::path&) {};
    const std::tuple<const char*, Spoil, Spoil> cases[]{
        {"the lock file deleted while the first runs", [&](const auto& folder) { std::ofstream(lockFile(folder)); },
         [&](const auto& folder) { fs::remove(lockFile(folder)); }},
        {"the lock file a link", [&](const auto& folder) { fs::create_symlink("/dev/null", lockFile(folder)); },
         nothing},
        {"the lock file a folder", [&](const auto& folder) { fs::create_directory(lockFile(folder)); }, nothing},
        // What a run under sudo leaves. Root may write it all the same, so only a player's run meets the fault.
        {"the lock file not the player's to write",
         [&](const auto& folder) {
             std::ofstream(lockFile(folder));
             chmod(lockFile(folder).c_str(), 0444);
         },
         nothing},
    };
    for (const auto& [what, before, during] : cases) {
        SCOPED_TRACE(what);
        const Scratch folder;
        before(folder.path);
        FirstGame first(folder.path);
        during(folder.path);
        ExpectRefused(Driver, folder.path, Running(folder.path));
        first.ExpectItPlayedOnAlone();
    }
}

TEST(SecondGame, AFolderThatCantBeHeldIsRefusedInOneLine) {
    const Scratch scratch;
    const fs::path notAFolder = scratch.path / "file";
    std::ofstream(notAFolder) << "not a folder";
    ExpectRefused(Driver, notAFolder, "Brimvalo can't hold the save in " + notAFolder.string());
    EXPECT_EQ(ReadFile(notAFolder), "not a folder");
}

// Root may make, search and read anything, so a run as root plays as nobody, on what is nobody's.
class AsPlayer : public testing::Test {
protected:
    void SetUp() override {
        if (geteuid() != 0) return;
        const passwd* nobody = getpwnam("nobody");
        if (!nobody) GTEST_SKIP() << "there is no user nobody";
        player = *nobody;
        asPlayer = fmt::format("setpriv --reuid={} --regid={} --clear-groups ", nobody->pw_uid, nobody->pw_gid);
        if (Process(asPlayer + "test -x \"$BUILD/brimvalo-drive\"").Finish().exitCode != 0)
            GTEST_SKIP() << "nobody can't run the build";
        chmod(scratch.path.c_str(), 0755);
    }

    // A folder of the player's, with a save that they played to 777 coins.
    fs::path Played(const std::string& name) {
        const fs::path folder = scratch.path / name;
        const auto own = [this](const fs::path& path) {
            if (player) chown(path.c_str(), player->pw_uid, player->pw_gid);
        };
        fs::create_directory(folder);
        own(folder);
        for (const char* copy : {"save.json", "save.previous.json"}) {
            std::ofstream(folder / copy) << R"({"FirstLaunch": 1, "COINCOUNT": 777})";
            own(folder / copy);
        }
        return folder;
    }

    std::string Contents(const fs::path& folder) {
        std::string all;
        for (const auto& entry : fs::directory_iterator(folder))
            all += entry.path().filename().string() + ": " + ReadFile(entry.path()).value_or("(unread)") + "\n";
        return all;
    }

    const Scratch scratch;
    std::optional<passwd> player;
    std::string asPlayer;
};

TEST_F(AsPlayer, AFolderThatCantBeMadeOrSearchedIsRefusedWithTheReasonAndLeftAlone) {
    const fs::path locked = scratch.path / "locked", link = scratch.path / "link";
    fs::create_directory(locked);
    chmod(locked.c_str(), 0555);
    fs::create_symlink(scratch.path / "nowhere/brimvalo", link);
    const fs::path unsearchable = Played("unsearchable");
    const std::string saved = Contents(unsearchable);
    chmod(unsearchable.c_str(), 0644);
    const std::pair<fs::path, std::string> cases[]{
        {locked / "share/brimvalo", "Permission denied"},
        {unsearchable, "Permission denied"},
        {link, "it is a link that leads nowhere"},
        {link / "brimvalo", link.string() + " is a link that leads nowhere"},
    };
    for (const auto& [folder, reason] : cases)
        ExpectRefused(asPlayer + Driver, folder,
                      fmt::format("Brimvalo can't hold the save in {}: {}.", folder.string(), reason));
    EXPECT_FALSE(fs::exists(scratch.path / "nowhere"));
    chmod(unsearchable.c_str(), 0755);
    EXPECT_EQ(Contents(unsearchable), saved);
}

// Such as one left by a run under another user: the player can give it back, so it is no damaged save to set aside.
TEST_F(AsPlayer, ASaveThatMayNotBeReadIsRefusedWithTheReasonAndLeftAlone) {
    for (const char* unreadable : {"save.json", "save.previous.json"}) {
        SCOPED_TRACE(unreadable);
        const fs::path folder = Played(std::string("unreadable ") + unreadable);
        chmod((folder / unreadable).c_str(), 0);
        const std::string saved = Contents(folder);
        ExpectRefused(
            asPlayer + Driver, folder,
            fmt::format("Brimvalo can't read the save {}: Permission denied.", (folder / unreadable).string()));
        EXPECT_EQ(Contents(folder), saved);
    }
}

TEST_F(AsPlayer, AFolderThatMayBeReadButNotWrittenPlaysOnAndSaysWhyNothingIsSaved) {
    const fs::path folder = Played("read-only");
    const std::string saved = Contents(folder);
    chmod(folder.c_str(), 0555);
    const auto [exitCode, output, errors] =
        Process(fmt::format("{}{} --save '{}'", asPlayer, Driver, folder.string()), "get COINCOUNT\nset COINCOUNT 5\n")
            .Finish();
    EXPECT_EQ(exitCode, 0);
    EXPECT_THAT(output, HasSubstr(R"("value":777)"));
    EXPECT_THAT(output, HasSubstr("Your progress can't be saved: Permission denied. You can play on"));
    EXPECT_EQ(Contents(folder), saved);
    // Else a player couldn't empty it.
    chmod(folder.c_str(), 0755);
}

} // namespace
} // namespace brimvalo
