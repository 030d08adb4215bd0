/*
 * Lets a handle out only after the handle itself has shown that it stands for a file on a disk.
 * The open comes first, then the handle's type, then its attributes and size, so the name cannot
 * come to mean something else between check and read. Each failure fills the reason and leaves the
 * size untouched.
 */
#include "platform/windows/regular_files.h"

#include "platform/windows/system_errors.h"

namespace {

constexpr const char* kFolder = "a folder, not a regular file";

std::string NotARegularFile(DWORD type) {
    switch (type) {
        case FILE_TYPE_CHAR:
            return "a device, not a regular file";
        case FILE_TYPE_PIPE:
            return "a named pipe, not a regular file";
        default:
            return "not a regular file";
    }
}

}  // namespace

HANDLE OpenRegularFile(const std::wstring& path, std::int64_t& size, std::string& reason) {
    // A folder opens only with FILE_FLAG_BACKUP_SEMANTICS, which is left out: a folder
    // named like a file fails here already, and is told apart by its attributes.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Saved before the next call, which may set an error of its own; the caller tells a
        // missing file from an unreadable one by this code.
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesW(path.c_str());
        reason = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
                     ? kFolder
                     : DescribeSystemError(error);
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    }
    const DWORD type = GetFileType(file);
    BY_HANDLE_FILE_INFORMATION information;
    if (type != FILE_TYPE_DISK) {
        reason = NotARegularFile(type);
    } else if (!GetFileInformationByHandle(file, &information)) {
        reason = DescribeSystemError(GetLastError());
    } else if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        reason = kFolder;
    } else {
        // Widened before the shift, since a 32-bit value cannot be shifted by 32: high 1 and low 5
        // give 4294967301.
        size =
            static_cast<std::int64_t>(information.nFileSizeHigh) << 32 | information.nFileSizeLow;
        return file;
    }
    CloseHandle(file);
    // Set after CloseHandle, so that a device or a folder is not taken for a missing file.
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
}
