#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/sdl/sdl_internal.h"

namespace {

int lockDescriptor = -1;

std::string LockFilePath() {
    if (const char* overridden = std::getenv("HOSHIMI_LOCK_FILE"); overridden && *overridden) {
        return overridden;
    }
    if (const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR"); runtimeDir && *runtimeDir) {
        return std::string(runtimeDir) + "/hoshimi.lock";
    }
    return "/tmp/hoshimi-" + std::to_string(getuid()) + ".lock";
}

}  // namespace

bool AcquireInstanceLock() {
    if (lockDescriptor >= 0) {
        return true;
    }
    const std::string path = LockFilePath();
    // O_NOFOLLOW: in a shared /tmp, someone else's symlink must not redirect the open.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        std::fprintf(stderr, "hoshimi: cannot open the lock file %s: %s\n", path.c_str(),
                     std::strerror(errno));
        return false;
    }
    // The lock dies with the process, so a crashed copy never blocks the next start;
    // the file itself stays, since unlinking it would let two copies lock two files.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            std::fprintf(stderr, "hoshimi: another copy is already running\n");
        } else {
            std::fprintf(stderr, "hoshimi: cannot lock %s: %s\n", path.c_str(),
                         std::strerror(errno));
        }
        close(descriptor);
        return false;
    }
    lockDescriptor = descriptor;
    return true;
}

void ReleaseInstanceLock() {
    if (lockDescriptor >= 0) {
        close(lockDescriptor);
        lockDescriptor = -1;
    }
}
