#include "platform/desktop/Files.h"
#include "support/Process.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

namespace brimvalo {
namespace {

using testing::HasSubstr;

// The message box must not wait for a click.
constexpr const char* Headless = "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";

TEST(SecondGame, ASecondGameOnAHeldSaveRefusesAndTheFirstPlaysOn) {
    const Scratch folder, elsewhere;
    Process first(fmt::format("{} \"$BUILD/brimvalo\" --size 320x240 --save '{}'", Headless, folder.path.string()));
    // It holds the folder before it stores anything. Trying the lock here could keep the first game out instead.
    for (int tries = 0; !std::filesystem::exists(folder.path / "save.json"); ++tries) {
        ASSERT_LT(tries, 6000) << "the first game never stored";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    for (const char* program : {"\"$BUILD/brimvalo\" --size 320x240", "\"$BUILD/brimvalo-drive\""}) {
        SCOPED_TRACE(program);
        const auto [exitCode, output, errors] =
            Process(fmt::format("{} {} --save '{}'", Headless, program, folder.path.string()), "set COINCOUNT 9000\n")
                .Finish();
        EXPECT_EQ(exitCode, 1);
        EXPECT_EQ(output, "");
        EXPECT_THAT(errors, HasSubstr("Brimvalo is running already, on the save in " + folder.path.string()));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }

    const auto another =
        Process(fmt::format("\"$BUILD/brimvalo-drive\" --save '{}'", elsewhere.path.string()), "get LIFECOUNT\n")
            .Finish();
    EXPECT_EQ(another.exitCode, 0);
    EXPECT_THAT(another.output, HasSubstr(R"("value":5)"));

    EXPECT_EQ(first.Kill().exitCode, -1) << "the first game should have played on";
    EXPECT_THAT(ReadFile(folder.path / "save.json").value_or(""), HasSubstr(R"("COINCOUNT": 100)"));
    EXPECT_THAT(folder.Files(), testing::Each(testing::Not(HasSubstr("damaged"))));
}

} // namespace
} // namespace brimvalo
