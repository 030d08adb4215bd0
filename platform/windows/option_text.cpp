// The command line's answers on Windows. The game is a windowed program: started from a
// command prompt it has no console, and what it prints goes nowhere unless it attaches to
// the prompt's own; double-clicked, there is none, and a message box shows the text.
#include "platform/option_text.h"

#include <windows.h>

#include <cstdio>

#include "platform/system/messages.h"
#include "platform/windows/wide_text.h"

namespace {

// Output the starter sent to a file or a pipe ("hoshimi --help > help.txt").
bool Redirected(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// True when stdout and stderr reach the starter: redirected, or the console of the
// program that started the game, attached to once.
bool ReachesTheStarter() {
    static const bool reaches = [] {
        if (Redirected(STD_OUTPUT_HANDLE) && Redirected(STD_ERROR_HANDLE)) {
            return true;
        }
        if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
            return false;
        }
        if (!Redirected(STD_OUTPUT_HANDLE)) {
            std::freopen("CONOUT$", "w", stdout);
        }
        if (!Redirected(STD_ERROR_HANDLE)) {
            std::freopen("CONOUT$", "w", stderr);
        }
        return true;
    }();
    return reaches;
}

}  // namespace

void ShowOptionText(const char* text) {
    if (ReachesTheStarter()) {
        std::fputs(text, stdout);
        std::fflush(stdout);
        return;
    }
    MessageBoxW(nullptr, WideFromUtf8(text).c_str(), L"hoshimi",
                MB_OK | MB_ICONINFORMATION | MB_TOPMOST);
}

// One answer, where the player looks: typed at a console, the line and the usage there
// (and the line in the log); started from Explorer, the message box.
void RefuseOption(const char* refusal, const char* usage) {
    if (!ReachesTheStarter()) {
        ReportFatal("%s (hoshimi --help lists the options)", refusal);
        return;
    }
    ReportProblem("%s (hoshimi --help lists the options)", refusal);
    std::fputs(usage, stderr);
    std::fflush(stderr);
}
