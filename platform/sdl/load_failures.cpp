// Telling the player once about each asset that cannot be loaded.
#include "platform/sdl/load_failures.h"

#include <set>

#include "platform/system/messages.h"

void ReportLoadFailure(const std::string& utf8Path, const char* reason) {
    static std::set<std::string> reported;
    if (reported.insert(utf8Path).second) {
        ReportProblem("cannot load %s: %s", utf8Path.c_str(), reason);
    }
}
