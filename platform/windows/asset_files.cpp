// Asset files on Windows, opened by their UTF-16 names so that the Japanese names work
// whatever the system's code page.
#include "platform/system/asset_files.h"

#include <windows.h>

#include "platform/windows/regular_files.h"
#include "platform/windows/system_errors.h"
#include "platform/windows/wide_text.h"

namespace {

HANDLE HandleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

AssetFile::~AssetFile() {
    if (handle_ != -1) {
        CloseHandle(HandleOf(handle_));
    }
}

bool AssetFile::Open(const std::string& utf8Path, std::string& reason) {
    // The earlier file is closed before the new path is tried, so a failed Open leaves no file
    // open and -1 in the handle, which the destructor then skips.
    if (handle_ != -1) {
        CloseHandle(HandleOf(handle_));
        handle_ = -1;
    }
    const std::wstring widePath = WideFromUtf8(utf8Path);
    if (widePath.empty()) {
        reason = "No such file or directory";
        return false;
    }
    HANDLE file = OpenRegularFile(widePath, size_, reason);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    return true;
}

bool AssetNameExists(const std::string& utf8Path) {
    const std::wstring widePath = WideFromUtf8(utf8Path);
    if (widePath.empty()) {
        return false;
    }
    if (GetFileAttributesW(widePath.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return true;
    }
    // Only the two not-found errors mean the name is absent. Any other failure, such as access
    // denied, still counts as existing.
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

std::int64_t AssetFile::ReadAt(std::int64_t offset, void* into, std::size_t count,
                               std::string& reason) {
    // The offset travels with the call, so reads never depend on where the last one ended.
    OVERLAPPED at{};
    // The offset is split into 32-bit halves: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    // A larger count is cut to what one ReadFile can take, so callers must go by the returned
    // count.
    const DWORD asked = count > MAXDWORD ? MAXDWORD : static_cast<DWORD>(count);
    DWORD read = 0;
    if (!ReadFile(HandleOf(handle_), into, asked, &read, &at)) {
        const DWORD error = GetLastError();
        // With an OVERLAPPED, a read starting at or past the end fails with this error; it is
        // turned into 0 bytes, which keeps -1 for real failures.
        if (error == ERROR_HANDLE_EOF) {
            return 0;
        }
        reason = DescribeSystemError(error);
        return -1;
    }
    return read;
}
