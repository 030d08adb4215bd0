// Asset files on Windows, opened by their UTF-16 names so that the Japanese names work
// whatever the system's code page, and read through one handle so the checks and the read
// see the same file.
#include "platform/system/asset_files.h"

#include <windows.h>

#include "platform/asset_limits.h"
#include "platform/windows/system_errors.h"
#include "platform/windows/wide_text.h"

namespace {

// Reads the open file whole; false with the reason when it is not a regular file of a
// size the game accepts, or the read fails.
bool ReadOpenFile(HANDLE file, std::string& bytes, std::string& reason) {
    // Devices (CON, NUL, a pipe) open like files but are no asset.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        reason = "not a regular file";
        return false;
    }
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(file, &information)) {
        reason = DescribeSystemError(GetLastError());
        return false;
    }
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        reason = "not a regular file";
        return false;
    }
    const std::int64_t size =
        (static_cast<std::int64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    if (size > kLargestAssetFile) {
        reason = "file too large";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD count = 0;
        if (!ReadFile(file, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &count,
                      nullptr)) {
            reason = DescribeSystemError(GetLastError());
            return false;
        }
        if (count == 0) {
            reason = "file shrank while being read";
            return false;
        }
        done += count;
    }
    return true;
}

}  // namespace

bool ReadWholeFile(const std::string& utf8Path, std::string& bytes, std::string& reason) {
    const std::wstring widePath = WideFromUtf8(utf8Path);
    if (widePath.empty()) {
        reason = "No such file or directory";
        return false;
    }
    // A folder opens only with FILE_FLAG_BACKUP_SEMANTICS, which is left out: a folder
    // named like an asset fails here already.
    HANDLE file = CreateFileW(widePath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesW(widePath.c_str());
        reason = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
                     ? "not a regular file"
                     : DescribeSystemError(error);
        return false;
    }
    const bool read = ReadOpenFile(file, bytes, reason);
    CloseHandle(file);
    return read;
}
