#include "support/Process.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

namespace brimvalo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

void ExpectOneClearLine(const std::string& command, const std::string& words) {
    SCOPED_TRACE(command);
    const auto [exitCode, output, errors] = Process(command).Finish();
    EXPECT_GT(exitCode, 0);
    EXPECT_EQ(output, "");
    EXPECT_THAT(errors, HasSubstr(words));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
}

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, words] : {std::pair{"--help", "--fullscreen"}, {"--version", "Brimvalo 1."}}) {
        const auto outcome = Process(std::string("-u DISPLAY \"$BUILD/brimvalo\" ") + option).Finish();
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_THAT(outcome.output, HasSubstr(words));
    }
}

// A relative HOME would make the save depend on the folder that the game starts in.
TEST(CommandLine, WithoutAWholeHomeTheSaveIsInTheHomeFolderOfTheUserDatabase) {
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user);
    for (const char* home : {"-u HOME", "HOME=", "HOME=somewhere", "HOME=./somewhere"}) {
        SCOPED_TRACE(home);
        const auto help = Process(fmt::format("-u XDG_DATA_HOME {} \"$BUILD/brimvalo\" --help", home)).Finish().output;
        EXPECT_THAT(help, HasSubstr(fmt::format("({}/.local/share/brimvalo)", user->pw_dir)));
    }
}

TEST(CommandLine, BadOptionsAreNamed) {
    for (const std::string option :
         {"--wings", "--size", "--size 800", "--size 0x600", "--size 800x600x2", "--save ''", "--offline --online"})
        ExpectOneClearLine("\"$BUILD/brimvalo\" " + option, option.substr(0, option.find(' ')));
    for (const std::string option :
         {"--now tomorrow", "--now 2026-02-30T12:00:00", "--seed many", "--seed -1", "--seed 18446744073709551616"})
        ExpectOneClearLine("\"$BUILD/brimvalo-drive\" " + option, option.substr(0, option.find(' ')));
}

// On a save folder of their own, since a game that the player runs meanwhile holds the usual one.
TEST(CommandLine, WithoutADisplayTheGameSaysSo) {
    const Scratch save;
    ExpectOneClearLine("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \"$BUILD/brimvalo\" --save " +
                           save.path.string(),
                       "no display");
}

// A card that no machine has, so that the sound library's own complaints come as they do without one.
TEST(CommandLine, WithoutASoundCardTheGameSaysOnlyThatItPlaysSilently) {
    const Scratch save;
    Process game("-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa ALSA_CARD=31 "
                 "\"$BUILD/brimvalo\" --size 320x240 --save " +
                 save.path.string());
    // It opens the sound device before the first frame, which stores.
    ASSERT_TRUE(AppearsSoon(save.path / "save.json"));
    const std::string errors = game.Kill().errors;
    EXPECT_THAT(errors, HasSubstr("there is no sound device, so the game plays silently"));
    EXPECT_THAT(errors, testing::Not(HasSubstr("ALSA"))) << errors;
}

TEST(CommandLine, MissingAssetsAreNamed) {
    const Scratch folder;
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path(), copy = folder.path / "brimvalo";
    fs::copy_file(build / "brimvalo", copy);
    const std::string game = copy.string() + " --save " + (folder.path / "save").string();
    ExpectOneClearLine(game, "assets are missing");

    fs::copy(fs::canonical(build / "assets"), folder.path / "assets", fs::copy_options::recursive);
    fs::remove(folder.path / "assets/art/Tables/Table_7.json");
    ExpectOneClearLine(game, "Table_7.json");
}

} // namespace
} // namespace brimvalo
