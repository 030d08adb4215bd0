// The data folder on Windows: it sits beside the exe, and a double-click or a shortcut
// may start the game from any working folder.
#include "platform/system/data_folder.h"

#include <windows.h>

#include "platform/system/messages.h"
#include "platform/windows/wide_text.h"

void EnterDataFolder() {
    const std::wstring folder = ExeFolder();
    if (folder.empty() || !SetCurrentDirectoryW(folder.c_str())) {
        ReportProblem(
            "cannot enter the game's folder %s (error %lu); reading the data from "
            "the working folder",
            Utf8FromWide(folder).c_str(), GetLastError());
    }
}
