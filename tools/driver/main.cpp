// Runs the game without a window, told what to do on standard input. See docs/driver.md.

#include "driver/Commands.h"
#include "platform/desktop/AssetFolder.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/Log.h"

#include <charconv>

int main(int argc, char** argv) {
    using namespace brimvalo;

    HarnessOptions options;
    CommandLine line("Runs Brimvalo without a window: one command a line in, one JSON object a line out.",
                     "brimvalo-drive");
    const auto localTime = [](const std::string& text) {
        // Keeps the text but tests it here, so a bad time is refused as an option and doesn't make
        // the Harness constructor throw.
        return ParseLocalTime(text) ? std::optional(text) : std::nullopt;
    };
    const auto seed = [](const std::string& text) {
        std::uint64_t value = 0;
        const char* end = text.data() + text.size();
        // Unlike the option's own parsing, this takes neither a sign nor a number too large.
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // Both tests are needed: from_chars reads "12x" as 12 without an error, and just the place
        // where it stopped shows the rest.
        return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
    };
    line.AddParsed("--size", options.size, WindowSize::Parse, WindowSize::Form, "The window's size (1920x1080)");
    line.AddParsed("--seed", options.seed, seed, "N, from 0 to 18446744073709551615",
                   "The same seed and commands give the same game (1)");
    line.AddFolder("--save", options.saveFolder, "Where to store; without it nothing is stored");
    // The help text takes the default from `options.now` here, before Read can replace it.
    line.AddParsed("--now", options.now, localTime, "YYYY-MM-DDThh:mm:ss", "The local clock (" + options.now + ")");
    line.add_flag_callback("--offline", [&] { options.online = false; }, "There is no network");
    line.add_flag_callback("--no-ads", [&] { options.ads = false; }, "No ad ever loads");
    if (const auto exitCode = line.Read(argc, argv)) return *exitCode;

    if (const auto trouble = AssetFolder().FindTrouble()) {
        WriteToLog(*trouble);
        return EXIT_FAILURE;
    }

    Harness harness(options);
    // Asked before Start, so that no game begins on a save folder that it can't hold.
    if (const auto trouble = harness.Trouble()) {
        WriteToLog(*trouble);
        return EXIT_FAILURE;
    }
    // The exchange empties the log as it is read, so an entry is written once and not again after
    // the next command.
    const auto passOnLog = [&] { std::ranges::for_each(std::exchange(harness.system.log, {}), WriteToLog); };
    harness.Start();
    passOnLog();
    for (std::string command; std::getline(std::cin, command);) {
        const std::string answer = Answer(harness, command);
        passOnLog();
        // endl flushes, so a program that waits for this answer before it sends the next command
        // isn't left hanging.
        std::cout << answer << std::endl;
    }
}
