/*
 * Keeps the save in a locked folder and writes it from a background thread. Save leaves the text
 * in `waiting` and returns; the thread takes it and hands it to the keeper, which does its file
 * work through this same object as its Shelf. The mutex guards `waiting`, `writing` and
 * `troubles`, not the keeper, so Load and Flush wait for the thread to be idle before they touch
 * that. With trouble found at construction, Load and Save leave the keeper alone.
 */
#include "platform/desktop/SaveFolder.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace brimvalo {

namespace fs = std::filesystem;

namespace {

// Far above any real save, which stays under 32 KiB even with every job won.
constexpr std::size_t LargestSave = 4 << 20;

fs::path HomeFolder() {
    // A relative one would make the save depend on the folder that the game starts in.
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    passwd entry{};
    passwd* found = nullptr;
    // sysconf gives -1 when it knows no limit, and then 16384 bytes are used. The strings of the
    // entry lie in this buffer, so the path is built before it goes.
    std::vector<char> texts(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), 1L << 14));
    if (getpwuid_r(getuid(), &entry, texts.data(), texts.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return ".";
}

// The link on the way to the folder that leads nowhere, if one does: making the folder meets it as a file.
std::optional<fs::path> LinkToNowhere(fs::path folder) {
    // Climbs past missing parts to the first that exists. With /a/link/b and a dangling link, b is
    // not found, then /a/link is a symlink whose target is not found, and is returned.
    for (std::error_code ignored; !folder.empty(); folder = folder.parent_path()) {
        const fs::file_type type = fs::symlink_status(folder, ignored).type();
        if (type == fs::file_type::not_found) continue;
        if (type == fs::file_type::symlink && fs::status(folder, ignored).type() == fs::file_type::not_found)
            return folder;
        break;
    }
    return std::nullopt;
}

} // namespace

// Members are built in the order of their declaration, and it matters: the lock before FindTrouble
// asks it, the thread after all that it uses. In reverse, the thread is stopped and joined before
// the mutex and the keeper go. The parameter has been moved from, hence `this->folder`.
SaveFolder::SaveFolder(fs::path folder)
    : folder(std::move(folder)), folderLock(this->folder), trouble(FindTrouble()),
      writer([this](const std::stop_token& stop) { WriteUntil(stop); }) {}

fs::path SaveFolder::DefaultPlace() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "brimvalo";
    return HomeFolder() / ".local/share/brimvalo";
}

std::optional<std::string> SaveFolder::FindTrouble() const {
    const int error = folderLock.Error();
    if (error == EWOULDBLOCK) return "Brimvalo is running already, on the save in " + folder.string() + ".";
    if (error != 0) {
        const auto link = error == EEXIST ? LinkToNowhere(folder) : std::nullopt;
        const std::string why = !link             ? std::strerror(error)
                                : *link == folder ? "it is a link that leads nowhere"
                                                  : link->string() + " is a link that leads nowhere";
        return "Brimvalo can't hold the save in " + folder.string() + ": " + why + ".";
    }
    // A save that may not be read is no damaged one, to be set aside: the player can give it back to the game.
    for (const char* name : {SaveKeeper::Current, SaveKeeper::Previous}) {
        std::error_code unreadable;
        // Only the error counts here; a missing or oversized save leaves it clear.
        ReadFile(folder / name, LargestSave, unreadable);
        if (unreadable)
            return "Brimvalo can't read the save " + (folder / name).string() + ": " + unreadable.message() + ".";
    }
    return std::nullopt;
}

void SaveFolder::Load(const std::function<bool(std::string_view text)>& accept) {
    // Until the writer is idle, it may be using the keeper itself.
    Flush();
    if (!Trouble()) keeper.Load(accept);
}

void SaveFolder::Save(std::string text) {
    if (Trouble()) return;
    const std::scoped_lock lock(mutex);
    // Replaces a text not yet taken: with A being written, saving B and then C writes only C after
    // it.
    waiting = std::move(text);
    // Flush waits on the same condition, so waking just one could wake the wrong one.
    changed.notify_all();
}

std::optional<SaveTrouble> SaveFolder::Flush() {
    std::unique_lock lock(mutex);
    // `waiting` is empty as soon as the thread takes the text; `writing` covers the time until the
    // keeper is done.
    changed.wait(lock, [this] { return !waiting && !writing; });
    return keeper.Unsaved();
}

void SaveFolder::WriteUntil(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop request this still returns true while a text is waiting, so the last one is
    // written before the loop ends.
    while (changed.wait(lock, stop, [this] { return waiting.has_value(); })) {
        std::string text = *std::exchange(waiting, std::nullopt);
        writing = true;
        // The lock is off during the write, so Save needn't wait for the disk and Report can take
        // the mutex on this thread.
        lock.unlock();
        keeper.Save(std::move(text));
        lock.lock();
        writing = false;
        changed.notify_all();
    }
}

bool SaveFolder::Has(const std::string& name) {
    std::error_code ignored;
    // A dangling link counts as there, and so does a name whose state can't be learned.
    return fs::symlink_status(folder / name, ignored).type() != fs::file_type::not_found;
}

std::optional<std::string> SaveFolder::Read(const std::string& name) {
    return ReadFile(folder / name, LargestSave);
}

bool SaveFolder::Write(const std::string& name, const std::string& text) {
    // What is written must load again.
    if (text.size() > LargestSave) {
        whyFailed = "it has grown past " + std::to_string(LargestSave >> 20) + " MiB";
        return false;
    }
    const std::error_code error = ReplaceFile(folder / name, text);
    if (error) whyFailed = error.message();
    return !error;
}

bool SaveFolder::Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(folder / from, folder / to, error);
    if (error) whyFailed = error.message();
    return !error;
}

std::vector<SaveTrouble> SaveFolder::TakeTroubles() {
    const std::scoped_lock lock(mutex);
    return std::exchange(troubles, {});
}

// From the writer's thread too.
void SaveFolder::Report(const SaveTrouble& trouble) {
    WriteToLog(folder.string() + ": " + trouble.text);
    const std::scoped_lock lock(mutex);
    troubles.push_back(trouble);
}

} // namespace brimvalo
