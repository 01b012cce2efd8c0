#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brimvalo {

// Only a regular file, and none of more than `most` bytes.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t most = SIZE_MAX);

// Makes the folder if need be. Whenever the program or the power dies, the file is whole: the old one or the new.
// The draft beside the file is the same for every writer, so one process at a time may write in a folder.
bool ReplaceFile(const std::filesystem::path& file, std::string_view text);

} // namespace brimvalo
