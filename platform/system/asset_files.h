// Reading an asset file, with the checks every asset load needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A regular file opened for reading, read through the very handle its checks were made on.
class AssetFile {
public:
    AssetFile() = default;
    AssetFile(const AssetFile&) = delete;
    AssetFile& operator=(const AssetFile&) = delete;
    ~AssetFile();

    // Opens the file without waiting on it (a named pipe, a device) and checks that it is a
    // regular file, or a link to one. False with the reason when not: the system's words
    // ("No such file or directory") or what the name is ("a folder, not a regular file").
    bool Open(const std::string& utf8Path, std::string& reason);
    // Its size as it was opened.
    std::int64_t Size() const { return size_; }
    // Up to count bytes from offset: how many were read, 0 past the end, or -1 with the
    // reason.
    std::int64_t ReadAt(std::int64_t offset, void* into, std::size_t count, std::string& reason);

private:
    // A descriptor on POSIX systems, a HANDLE on Windows; -1 while closed.
    std::intptr_t handle_ = -1;
    std::int64_t size_ = 0;
};

// True when something has the name, whatever it is, or when the system cannot tell (a
// folder on the way that may not be read): for a file that may be missing by design, such
// as a picture's copy in one language. The name is looked up, never opened, so a named pipe
// or a device cannot hold the caller; the load that follows opens it through AssetFile,
// which says what is wrong with a name that is no regular file.
bool AssetNameExists(const std::string& utf8Path);

// The whole of a regular file no larger than kLargestAssetFile. False with the reason
// (a sentence fragment such as "No such file or directory") when it cannot be read.
bool ReadWholeFile(const std::string& utf8Path, std::string& bytes, std::string& reason);
