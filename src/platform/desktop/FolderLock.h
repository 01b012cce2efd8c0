#pragma once

#include <filesystem>

namespace brimvalo {

// Keeps a folder for this process alone, until the object goes or the process ends, however it ends. The lock is on
// the folder itself, so nothing done to the files in it lets another process in.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    // 0 while this process holds the folder, EWOULDBLOCK while another running process does, else why it can't be
    // held at all, a folder that can't be searched included.
    int Error() const { return error; }

private:
    int id = -1;
    int error = 0;
};

} // namespace brimvalo
