// The single-instance lock on POSIX systems: flock on a per-user file, which the kernel
// drops when the process dies.
#include "platform/system/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/posix/regular_files.h"
#include "platform/system/messages.h"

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
    struct stat status;
    std::string reason;
    const int descriptor =
        OpenRegularFile(path, O_RDWR | O_CREAT | O_NOFOLLOW, 0600, status, reason);
    if (descriptor < 0) {
        ReportFatal("cannot open the lock file %s: %s", path.c_str(), reason.c_str());
        return false;
    }
    // The lock dies with the process, so a crashed copy never blocks the next start;
    // the file itself stays, since unlinking it would let two copies lock two files.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            ReportFatal("another copy is already running");
        } else {
            ReportFatal("cannot lock %s: %s", path.c_str(), std::strerror(errno));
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
