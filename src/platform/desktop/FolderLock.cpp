#include "platform/desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace brimvalo {

// Unlike a lock on a file in the folder, this one no deleted, planted or unwritable file can undo. A lock of flock
// stays until its own descriptor closes, whatever else of the folder the process opens and closes meanwhile.
FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code making;
    std::filesystem::create_directories(folder, making);
    id = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that couldn't be made is missing, and why it couldn't be made is what tells. Without leave to search
    // the folder, no file in it could be told from a missing one.
    if (id < 0)
        error = making ? making.value() : errno;
    else if (faccessat(id, ".", X_OK, AT_EACCESS) != 0 || flock(id, LOCK_EX | LOCK_NB) != 0)
        error = errno;
}

FolderLock::~FolderLock() {
    if (id >= 0) close(id);
}

} // namespace brimvalo
