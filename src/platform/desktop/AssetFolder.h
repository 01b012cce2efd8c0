#pragma once

#include "platform/Device.h"

#include <filesystem>

namespace brimvalo {

// The game's files: beside the program in a build folder, or under share/ once it is installed.
class AssetFolder : public Assets {
public:
    AssetFolder();

    // A line for the player if the folder lacks a file that its manifest lists.
    std::optional<std::string> FindTrouble();
    std::string FileOf(const std::string& path) const { return root / path; }

    bool Exists(const std::string& path) override;
    std::optional<std::string> Read(const std::string& path) override;

private:
    std::filesystem::path root;
};

} // namespace brimvalo
