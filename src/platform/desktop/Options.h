#pragma once

#include "platform/desktop/WindowSize.h"

#include <filesystem>
#include <variant>

namespace brimvalo {

// The game's command line.
struct Options {
    std::optional<WindowSize> size;
    bool fullscreen = false;
    std::filesystem::path saveFolder;
    std::optional<bool> online;

    // The exit code instead, if the command line has been answered already: with help, the version or an error.
    static std::variant<Options, int> Parse(int argc, const char* const* argv);
};

} // namespace brimvalo
