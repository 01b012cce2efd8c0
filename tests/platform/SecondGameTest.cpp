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

// Root may make a folder anywhere, so a run as root tries that as nobody.
TEST(SecondGame, AFolderThatCantBeMadeIsRefusedWithTheReason) {
    const Scratch scratch;
    std::string asPlayer;
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody) GTEST_SKIP() << "there is no user nobody";
        asPlayer = fmt::format("setpriv --reuid={} --regid={} --clear-groups ", nobody->pw_uid, nobody->pw_gid);
        if (Process(asPlayer + "test -x \"$BUILD/brimvalo-drive\"").Finish().exitCode != 0)
            GTEST_SKIP() << "nobody can't run the build";
        chmod(scratch.path.c_str(), 0755);
    }
    const fs::path locked = scratch.path / "locked", link = scratch.path / "link";
    fs::create_directory(locked);
    chmod(locked.c_str(), 0555);
    fs::create_symlink(scratch.path / "nowhere/brimvalo", link);
    const std::tuple<std::string, fs::path, const char*> cases[]{
        {asPlayer + Driver, locked / "share/brimvalo", "Permission denied"},
        // What root meets too.
        {Driver, link, "File exists"},
    };
    for (const auto& [program, folder, reason] : cases)
        ExpectRefused(program, folder, fmt::format("Brimvalo can't hold the save in {}: {}.", folder.string(), reason));
    EXPECT_FALSE(fs::exists(scratch.path / "nowhere"));
}

} // namespace
} // namespace brimvalo
