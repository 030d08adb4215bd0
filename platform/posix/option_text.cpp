// The command line's answers on a system whose programs print to the terminal they were
// started from.
#include "platform/option_text.h"

#include <cstdio>

#include "platform/system/messages.h"

void ShowOptionText(const char* text) {
    std::fputs(text, stdout);
}

void RefuseOption(const char* refusal, const char* usage) {
    ReportFatal("%s", refusal);
    std::fputs(usage, stderr);
}
