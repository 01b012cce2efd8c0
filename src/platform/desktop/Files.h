#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brimvalo {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Makes the folder if need be. Whenever the program or the power dies, the file is whole: the old one or the new.
bool ReplaceFile(const std::filesystem::path& file, std::string_view text);

} // namespace brimvalo
