#include "platform/desktop/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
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

std::error_code Failure() {
    return {errno, std::system_category()};
}

std::error_code WriteAndSync(const std::filesystem::path& path, std::string_view text) {
    // A new file, never one that is there already nor what a link planted there leads to.
    unlink(path.c_str());
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (file.id < 0) return Failure();
    while (!text.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.id, text.data(), text.size()));
        if (written < 0) return Failure();
        // Only a full disk writes nothing.
        if (written == 0) return std::make_error_code(std::errc::no_space_on_device);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(file.id) == 0 ? std::error_code() : Failure();
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t most, std::error_code& error) {
    const auto failed = [&error] {
        error = Failure();
        return std::nullopt;
    };
    error.clear();
    // Without O_NONBLOCK, opening a pipe waits for a writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    // What isn't there, a link that leads nowhere or round in a circle, and a socket are no files to read.
    if (file.id < 0) return errno == ENOENT || errno == ELOOP || errno == ENXIO ? std::nullopt : failed();
    struct stat status{};
    if (fstat(file.id, &status) != 0) return failed();
    if (!S_ISREG(status.st_mode)) return std::nullopt;
    std::string text;
    std::array<char, 1 << 14> buffer{};
    for (;;) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file.id, buffer.data(), buffer.size()));
        if (count < 0) return failed();
        if (count == 0) return text;
        text.append(buffer.data(), static_cast<std::size_t>(count));
        if (text.size() > most) return std::nullopt;
    }
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t most) {
    std::error_code ignored;
    return ReadFile(path, most, ignored);
}

std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view text) {
    std::error_code making;
    std::filesystem::create_directories(file.parent_path(), making);
    const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.id < 0) return making ? making : Failure();

    const std::string draft = file.string() + ".tmp";
    std::error_code error = WriteAndSync(draft, text);
    if (!error && std::rename(draft.c_str(), file.c_str()) != 0) error = Failure();
    if (error) {
        unlink(draft.c_str());
        return error;
    }
    fsync(folder.id);
    return {};
}

} // namespace brimvalo
