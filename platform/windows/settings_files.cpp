// What the game remembers on Windows, under %LOCALAPPDATA%\hoshimi, where each user's own
// settings live; a file is replaced by MoveFileEx, which swaps it whole.
#include "platform/system/settings_files.h"

#include <shlobj.h>
#include <windows.h>

#include "platform/windows/regular_files.h"
#include "platform/windows/system_errors.h"
#include "platform/windows/wide_text.h"

namespace {

// Far more than the few lines the game keeps: anything longer is not its file.
constexpr DWORD kLargestSettingsFile = 4096;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The error that kept the text from the file whole, ERROR_SUCCESS when it is all there.
DWORD WriteAll(HANDLE file, const std::string& text) {
    DWORD written = 0;
    if (!WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) {
        return GetLastError();
    }
    // A write that succeeds short sets no error of its own: the disk had no room for more.
    return written == text.size() ? ERROR_SUCCESS : ERROR_DISK_FULL;
}

}  // namespace

std::string SettingsFolder() {
    wchar_t* folder = nullptr;
    std::string path;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &folder) == S_OK) {
        path = Utf8FromWide(folder) + "\\hoshimi";
    }
    CoTaskMemFree(folder);
    return path;
}

SettingsFileRead ReadSettingsFile(const std::string& path, std::string& text, std::string& reason) {
    text.clear();
    std::int64_t size = 0;
    HANDLE file = OpenRegularFile(WideFromUtf8(path), size, reason);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? SettingsFileRead::kMissing
                   : SettingsFileRead::kUnreadable;
    }
    SettingsFileRead result = SettingsFileRead::kRead;
    if (size > kLargestSettingsFile) {
        reason = "too large";
        result = SettingsFileRead::kUnreadable;
    } else {
        text.resize(static_cast<std::size_t>(size));
        DWORD read = 0;
        if (!text.empty() &&
            !ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr)) {
            reason = DescribeSystemError(GetLastError());
            result = SettingsFileRead::kUnreadable;
        } else if (read != text.size()) {
            // A read that succeeds short sets no error of its own.
            reason = "file shrank while being read";
            result = SettingsFileRead::kUnreadable;
        }
    }
    CloseHandle(file);
    if (result != SettingsFileRead::kRead) {
        text.clear();
    }
    return result;
}

bool ReplaceSettingsFile(const std::string& path, const std::string& text, std::string& reason) {
    const std::string folder = FolderOf(path);
    const std::wstring wideFolder = WideFromUtf8(folder);
    // SHCreateDirectoryExW makes the parents too; an existing folder is no failure.
    const int made = SHCreateDirectoryExW(nullptr, wideFolder.c_str(), nullptr);
    if (made != ERROR_SUCCESS && made != ERROR_ALREADY_EXISTS && made != ERROR_FILE_EXISTS) {
        reason = "cannot make " + folder + ": " + DescribeSystemError(made);
        return false;
    }
    // The new text goes into a file of its own beside the old one, reaches the disk, and
    // only then takes the old one's name.
    const std::wstring temporary = WideFromUtf8(path + ".new");
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        reason = "cannot write in " + folder + ": " + DescribeSystemError(GetLastError());
        return false;
    }
    DWORD error = WriteAll(file, text);
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file)) {
        error = GetLastError();
    }
    bool stored = error == ERROR_SUCCESS;
    CloseHandle(file);
    if (stored && !MoveFileExW(temporary.c_str(), WideFromUtf8(path).c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        stored = false;
        error = GetLastError();
    }
    if (!stored) {
        reason = "cannot write " + path + ": " + DescribeSystemError(error);
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}
