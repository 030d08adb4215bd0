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

// The whole of a regular file no larger than kLargestAssetFile. False with the reason
// (a sentence fragment such as "No such file or directory") when it cannot be read.
bool ReadWholeFile(const std::string& utf8Path, std::string& bytes, std::string& reason);
