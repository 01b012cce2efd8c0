#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace brimvalo {

// Only a regular file, and none of more than `most` bytes. `error` is set when the system wouldn't let it be read, and
// stays clear when there is no file or it is no regular file of that size.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t most, std::error_code& error);
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t most = SIZE_MAX);

// Makes the folder if need be. Whenever the program or the power dies, the file is whole: the old one or the new.
// The draft beside the file is the same for every writer, so one process at a time may write in a folder. Returns what
// kept the file from being written, if anything did.
std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view text);

} // namespace brimvalo
