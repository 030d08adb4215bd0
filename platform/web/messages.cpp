// Messages for the player in a browser: the console for whoever opens the developer tools,
// and a line on the page, since a player never looks at the console.
#include "platform/system/messages.h"

#include <emscripten.h>

#include <cstdarg>
#include <cstdio>

// The page may not be there (the game's tests run under Node), so the console line comes
// first and the page line only where the page has asked for lines.
// clang-format off
EM_JS(void, ShowLineOnPage, (const char* line, int fatal), {
    if (typeof Module["hoshimiShowLine"] == "function") {
        Module["hoshimiShowLine"](UTF8ToString(line), fatal != 0);
    }
});
// clang-format on

namespace {

void Report(bool fatal, const char* format, std::va_list values) {
    char text[1024];
    std::vsnprintf(text, sizeof text, format, values);
    char line[1040];
    std::snprintf(line, sizeof line, "hoshimi: %s", text);
    std::fprintf(stderr, "%s\n", line);
    ShowLineOnPage(line, fatal ? 1 : 0);
}

}  // namespace

void ReportFatal(const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    Report(true, format, values);
    va_end(values);
}

void ReportProblem(const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    Report(false, format, values);
    va_end(values);
}
