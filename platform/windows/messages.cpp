// Messages for the player on Windows: a line on stderr for whoever started the game from
// a console, the same line in the log file, and for a fatal one a message box, since a
// double-clicked game that ends at once would otherwise just vanish.
#include "platform/system/messages.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>

#include "platform/windows/log_file.h"
#include "platform/windows/wide_text.h"

namespace {

constexpr std::size_t kLongestLine = 1024;
constexpr const char* kPrefix = "hoshimi: ";

// Formats the message after the prefix, writes the whole line to stderr in one call, so
// a line from another thread cannot cut in, and to the log file. Returns the message alone.
const char* WriteLine(char (&line)[kLongestLine], const char* format, std::va_list values) {
    const int prefixLength = std::snprintf(line, sizeof line, "%s", kPrefix);
    std::vsnprintf(line + prefixLength, sizeof line - prefixLength, format, values);
    std::fprintf(stderr, "%s\n", line);
    std::fflush(stderr);
    AppendToLogFile(line);
    return line + prefixLength;
}

}  // namespace

void ReportFatal(const char* format, ...) {
    char line[kLongestLine];
    std::va_list values;
    va_start(values, format);
    const char* message = WriteLine(line, format, values);
    va_end(values);
    // The game has no window yet (or no longer), so the box stands on its own in the
    // taskbar; MB_TOPMOST keeps it from opening behind the folder the player clicked in.
    const std::wstring text = WideFromUtf8(message);
    MessageBoxW(nullptr, text.c_str(), L"hoshimi", MB_OK | MB_ICONERROR | MB_TOPMOST);
}

void ReportProblem(const char* format, ...) {
    char line[kLongestLine];
    std::va_list values;
    va_start(values, format);
    WriteLine(line, format, values);
    va_end(values);
}
