/*
 * Opens a path without waiting on it, checks the kind of file through the open descriptor, and
 * puts any failure into words, naming the kind of file where that tells more than the system's
 * error.
 */
#include "platform/posix/regular_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string NotARegularFile(mode_t mode) {
    const char* kind = "something else";
    if (S_ISFIFO(mode)) {
        kind = "a named pipe";
    } else if (S_ISCHR(mode) || S_ISBLK(mode)) {
        kind = "a device";
    } else if (S_ISDIR(mode)) {
        kind = "a folder";
    } else if (S_ISSOCK(mode)) {
        kind = "a socket";
    }
    return std::string(kind) + ", not a regular file";
}

}  // namespace

int OpenRegularFile(const std::string& path, int flags, mode_t mode, struct stat& status,
                    std::string& reason) {
    const int descriptor = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (descriptor < 0) {
        // Kept because the stat below may overwrite errno, which callers read after a failure.
        const int error = errno;
        // A socket cannot be opened at all (ENXIO), which says little; its kind says more.
        // Nothing is read from the name, so looking it up again here risks nothing.
        struct stat named;
        // Tested before stat, which would follow the link and describe its target instead.
        if (error == ELOOP && (flags & O_NOFOLLOW) != 0) {
            reason = "a symbolic link, not a regular file";
        } else if (stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
            reason = NotARegularFile(named.st_mode);
        } else {
            reason = std::strerror(error);
        }
        errno = error;
        return -1;
    }
    if (fstat(descriptor, &status) != 0) {
        reason = std::strerror(errno);
        close(descriptor);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = NotARegularFile(status.st_mode);
        close(descriptor);
        // Set after close, which may change errno itself; ReadSettingsFile tells a missing file
        // from an unreadable one by this value.
        errno = EINVAL;
        return -1;
    }
    return descriptor;
}
