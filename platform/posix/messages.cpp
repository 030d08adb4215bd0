// Messages for the player on POSIX systems: a terminal or a desktop's session log shows
// stderr, so a line there is all it takes.
#include "platform/system/messages.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Formatted first and written in one call, so a line from another thread cannot cut in.
void PrintLine(const char* format, std::va_list values) {
    char line[1024];
    std::vsnprintf(line, sizeof line, format, values);
    std::fprintf(stderr, "hoshimi: %s\n", line);
}

}  // namespace

void ReportFatal(const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    PrintLine(format, values);
    va_end(values);
}

void ReportProblem(const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    PrintLine(format, values);
    va_end(values);
}
