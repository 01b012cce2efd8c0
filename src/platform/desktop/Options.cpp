/*
 * Turns the command line into Options, or into an exit code when reading it has already settled
 * the run. Defaults go in first and the callbacks write into the local options, so these are
 * complete only after Read.
 */
#include "platform/desktop/Options.h"

#include "platform/desktop/CommandLine.h"
#include "platform/desktop/SaveFolder.h"

namespace brimvalo {

std::variant<Options, int> Options::Parse(int argc, const char* const* argv) {
    Options options{.saveFolder = SaveFolder::DefaultPlace()};
    CommandLine line("Cook for monsters in ten haunted restaurants.", "brimvalo");
    line.set_version_flag("--version", "Brimvalo " BRIMVALO_VERSION);
    line.AddParsed("--size", options.size, WindowSize::Parse, WindowSize::Form,
                   "The window's size; its shape chooses the layout");
    line.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    line.AddFolder("--save", options.saveFolder, "Where the saved game lives (" + options.saveFolder.string() + ")");
    // With neither flag the field stays empty, which is a third state besides true and false.
    // Giving both is refused, so their order can't matter.
    auto* online = line.add_flag_callback("--online", [&] { options.online = true; }, "Act as if there is a network");
    line.add_flag_callback("--offline", [&] { options.online = false; }, "Act as if there is none")->excludes(online);
    if (const auto exitCode = line.Read(argc, argv)) return *exitCode;
    return options;
}

} // namespace brimvalo
