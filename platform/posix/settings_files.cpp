#include "platform/system/settings_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/posix/regular_files.h"

namespace {

// Far more than the few lines the game keeps: anything longer is not its file.
constexpr std::size_t kLargestSettingsFile = 4096;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// mkdir -p, private to the user as the XDG base directory rules ask.
bool MakeFolders(const std::string& folder) {
    std::size_t from = 1;
    while (from <= folder.size()) {
        const std::size_t slash = folder.find('/', from);
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
        from = slash + 1;
    }
    return true;
}

bool WriteAll(int descriptor, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            if (count == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// The names mkostemp gives the temporary files of a save of `name`: the name, a dot and
// six letters or digits.
bool IsTemporaryOf(const std::string& entry, const std::string& name) {
    constexpr std::size_t kRandomLetters = 6;
    if (entry.size() != name.size() + 1 + kRandomLetters ||
        entry.compare(0, name.size(), name) != 0 || entry[name.size()] != '.') {
        return false;
    }
    for (std::size_t at = name.size() + 1; at < entry.size(); ++at) {
        const char c = entry[at];
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9')) {
            return false;
        }
    }
    return true;
}

// A save that dies between its temporary file and the rename leaves the temporary
// behind, one more for each such crash; only one copy of the game runs, so any still
// there once a save is done are such leftovers.
void ClearLeftTemporaries(const std::string& folder, const std::string& name) {
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        if (IsTemporaryOf(entry->d_name, name)) {
            unlinkat(dirfd(listing), entry->d_name, 0);
        }
    }
    closedir(listing);
}

}  // namespace

std::string SettingsFolder() {
    // The base directory rules ignore a relative $XDG_CONFIG_HOME.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && configHome[0] == '/') {
        return std::string(configHome) + "/hoshimi";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.config/hoshimi";
    }
    return "";
}

SettingsFileRead ReadSettingsFile(const std::string& path, std::string& text, std::string& reason) {
    text.clear();
    struct stat status {};
    const int descriptor = OpenRegularFile(path, O_RDONLY, 0, status, reason);
    if (descriptor < 0) {
        return errno == ENOENT ? SettingsFileRead::kMissing : SettingsFileRead::kUnreadable;
    }
    SettingsFileRead result = SettingsFileRead::kRead;
    if (static_cast<std::size_t>(status.st_size) > kLargestSettingsFile) {
        reason = "too large";
        result = SettingsFileRead::kUnreadable;
    } else {
        char buffer[kLargestSettingsFile + 1];
        ssize_t count = 0;
        while (text.size() <= kLargestSettingsFile &&
               (count = read(descriptor, buffer, sizeof buffer)) != 0) {
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                reason = std::strerror(errno);
                result = SettingsFileRead::kUnreadable;
                break;
            }
            text.append(buffer, static_cast<std::size_t>(count));
        }
        if (result == SettingsFileRead::kRead && text.size() > kLargestSettingsFile) {
            reason = "too large";
            result = SettingsFileRead::kUnreadable;
        }
    }
    close(descriptor);
    if (result != SettingsFileRead::kRead) {
        text.clear();
    }
    return result;
}

bool ReplaceSettingsFile(const std::string& path, const std::string& text, std::string& reason) {
    const std::string folder = FolderOf(path);
    if (!MakeFolders(folder)) {
        reason = "cannot make " + folder + ": " + std::strerror(errno);
        return false;
    }
    // The new text goes into a file of its own beside the old one, reaches the disk, and
    // only then takes the old one's name: a rename within a folder is all or nothing.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        reason = "cannot write in " + folder + ": " + std::strerror(errno);
        return false;
    }
    bool stored = WriteAll(descriptor, text) && fsync(descriptor) == 0;
    int error = stored ? 0 : errno;
    if (close(descriptor) != 0 && stored) {
        stored = false;
        error = errno;
    }
    if (stored && rename(temporary.c_str(), path.c_str()) != 0) {
        stored = false;
        error = errno;
    }
    if (!stored) {
        reason = std::string("cannot write ") + path + ": " + std::strerror(error);
        unlink(temporary.c_str());
        return false;
    }
    ClearLeftTemporaries(folder, path.substr(path.rfind('/') + 1));
    // The rename itself lives in the folder, which must reach the disk too.
    const int folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor >= 0) {
        fsync(folderDescriptor);
        close(folderDescriptor);
    }
    return true;
}
