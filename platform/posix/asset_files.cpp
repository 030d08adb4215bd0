// Asset files on POSIX systems.
#include "platform/system/asset_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/posix/regular_files.h"

AssetFile::~AssetFile() {
    if (handle_ >= 0) {
        close(static_cast<int>(handle_));
    }
}

bool AssetFile::Open(const std::string& utf8Path, std::string& reason) {
    // An object can be opened again: the earlier descriptor is closed first, and the reset to -1
    // keeps the destructor from closing it twice if the new open fails.
    if (handle_ >= 0) {
        close(static_cast<int>(handle_));
        handle_ = -1;
    }
    struct stat status;
    const int descriptor = OpenRegularFile(utf8Path, O_RDONLY, 0, status, reason);
    if (descriptor < 0) {
        return false;
    }
    handle_ = descriptor;
    size_ = status.st_size;
    return true;
}

bool AssetNameExists(const std::string& utf8Path) {
    struct stat status;
    // Only a missing name or a missing folder on the way counts as absent; a name that stat cannot
    // reach for another reason, such as permissions, counts as existing.
    return stat(utf8Path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::int64_t AssetFile::ReadAt(std::int64_t offset, void* into, std::size_t count,
                               std::string& reason) {
    for (;;) {
        const ssize_t read = pread(static_cast<int>(handle_), into, count, offset);
        if (read >= 0) {
            return read;
        }
        // A signal can interrupt the read before any byte arrives; the same read is then simply
        // tried again.
        if (errno != EINTR) {
            reason = std::strerror(errno);
            return -1;
        }
    }
}
