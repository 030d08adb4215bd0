// Conversions between UTF-8 and UTF-16, and the exe's own folder.
#include "platform/windows/wide_text.h"

#include <windows.h>

std::wstring WideFromUtf8(const std::string& utf8) {
    // The conversion call counts a length of zero as an error, so empty text never reaches it.
    if (utf8.empty()) {
        return std::wstring();
    }
    // Called twice: without a buffer it only counts the UTF-16 units, then it fills a string of
    // that size. With the byte length given, no terminator is counted or written: the two bytes C3
    // A9 make one unit.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (length > 0) {
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                            length);
    }
    return wide;
}

std::string Utf8FromWide(const std::wstring& wide) {
    if (wide.empty()) {
        return std::string();
    }
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    if (length > 0) {
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                            length, nullptr, nullptr);
    }
    return utf8;
}

// Empty when the system gives no name; for C:\Games\hoshimi.exe it is C:\Games.
std::wstring ExeFolder() {
    // The path may be longer than MAX_PATH; the buffer grows until the whole name fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return std::wstring();
        }
        // A name that was cut short returns the full buffer size, so only a smaller length proves
        // that it fits; the buffer goes 260, 520, 1040.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}
