#include "platform/desktop/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace brimvalo {
namespace {

struct Descriptor {
    Descriptor(const std::filesystem::path& path, int flags) : id(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (id >= 0) close(id);
    }

    const int id;
};

bool WriteAndSync(const std::filesystem::path& path, std::string_view text) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.id < 0) return false;
    while (!text.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.id, text.data(), text.size()));
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(file.id) == 0;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.id < 0) return std::nullopt;
    std::string text;
    std::array<char, 1 << 14> buffer{};
    for (;;) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file.id, buffer.data(), buffer.size()));
        if (count < 0) return std::nullopt;
        if (count == 0) return text;
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view text) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.id < 0) return false;
    // Two running games would otherwise write into the same draft.
    flock(folder.id, LOCK_EX);

    const std::string draft = file.string() + ".tmp";
    if (!WriteAndSync(draft, text) || std::rename(draft.c_str(), file.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    fsync(folder.id);
    return true;
}

} // namespace brimvalo
