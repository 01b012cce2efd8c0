/*
 * Finds the asset folder from the program's own location, then checks and reads files below it.
 */
#include "platform/desktop/AssetFolder.h"

#include "platform/desktop/Files.h"

#include <sstream>

namespace brimvalo {

AssetFolder::AssetFolder() {
    std::error_code ignored;
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    // A program in /usr/bin looks in /usr/share/games/brimvalo, and falls back to /usr/bin/assets
    // if that is no folder.
    const std::filesystem::path installed = home.parent_path() / "share/games/brimvalo";
    root = std::filesystem::is_directory(installed, ignored) ? installed : home / "assets";
}

std::optional<std::string> AssetFolder::FindTrouble() {
    // A manifest that can't be read is replaced by its own name, so the loop reports it as the
    // missing file.
    std::istringstream manifest(Read("manifest.txt").value_or("manifest.txt"));
    for (std::string path; std::getline(manifest, path);)
        if (!Exists(path)) return "the game's assets are missing: there is no " + FileOf(path);
    return std::nullopt;
}

bool AssetFolder::Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(root / path, ignored);
}

std::optional<std::string> AssetFolder::Read(const std::string& path) {
    return ReadFile(root / path);
}

} // namespace brimvalo
