// Asset files on POSIX systems, read through one descriptor so the checks and the read
// see the same file.
#include "platform/system/asset_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/asset_limits.h"

bool ReadWholeFile(const std::string& utf8Path, std::string& bytes, std::string& reason) {
    const int descriptor = open(utf8Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat status;
    bool read = false;
    if (fstat(descriptor, &status) != 0) {
        reason = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        reason = "not a regular file";
    } else if (status.st_size > kLargestAssetFile) {
        reason = "file too large";
    } else {
        bytes.resize(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t count = ::read(descriptor, bytes.data() + done, bytes.size() - done);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                reason = count < 0 ? std::strerror(errno) : "file shrank while being read";
                break;
            }
            done += static_cast<std::size_t>(count);
        }
        read = done == bytes.size();
    }
    close(descriptor);
    return read;
}
