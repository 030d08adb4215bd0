// The log file: beside the exe where the player unpacked the zip, or else in the user's
// local application data.
#include "platform/windows/log_file.h"

#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/windows/wide_text.h"

namespace {

constexpr const wchar_t* kLogName = L"hoshimi.log";
// A log that outgrew this is started afresh, so many runs cannot fill the disk.
constexpr long kLargestLog = 256 * 1024;

std::wstring LocalAppDataFolder() {
    wchar_t* folder = nullptr;
    std::wstring path;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &folder) == S_OK) {
        path = folder;
    }
    CoTaskMemFree(folder);
    return path;
}

// Opens the log for appending, emptying one grown too large; null when it cannot be written.
std::FILE* OpenLog(const std::wstring& path) {
    std::FILE* log = _wfopen(path.c_str(), L"ab");
    // The Microsoft C runtime puts a file opened for appending at its start until the first
    // write, so the size is read at the end.
    if (log != nullptr && std::fseek(log, 0, SEEK_END) == 0 && std::ftell(log) > kLargestLog) {
        std::fclose(log);
        log = _wfopen(path.c_str(), L"wb");
    }
    return log;
}

std::FILE* OpenFirstWritableLog() {
    const std::wstring besideExe = ExeFolder();
    if (!besideExe.empty()) {
        if (std::FILE* log = OpenLog(besideExe + L"\\" + kLogName)) {
            return log;
        }
    }
    const std::wstring appData = LocalAppDataFolder();
    if (appData.empty()) {
        return nullptr;
    }
    const std::wstring folder = appData + L"\\hoshimi";
    CreateDirectoryW(folder.c_str(), nullptr);
    return OpenLog(folder + L"\\" + kLogName);
}

}  // namespace

void AppendToLogFile(const char* line) {
    // Opened at the first line of a run and kept open: most runs write none.
    static std::FILE* log = OpenFirstWritableLog();
    if (log == nullptr) {
        return;
    }
    std::fprintf(log, "%s\n", line);
    std::fflush(log);
}
