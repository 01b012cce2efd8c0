#pragma once

#include <filesystem>

namespace brimvalo {

// Keeps a folder for this process alone, until the object goes or the process ends, however it ends. A folder that
// can't be locked at all is used all the same.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    // Another running process holds the folder.
    bool IsHeldElsewhere() const { return heldElsewhere; }

private:
    int id = -1;
    bool heldElsewhere = false;
};

} // namespace brimvalo
