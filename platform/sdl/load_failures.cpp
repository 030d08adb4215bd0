#include <cstdio>
#include <set>

#include "platform/sdl/sdl_internal.h"

void ReportLoadFailure(const std::string& utf8Path, const char* reason) {
    static std::set<std::string> reported;
    if (reported.insert(utf8Path).second) {
        std::fprintf(stderr, "hoshimi: cannot load %s: %s\n", utf8Path.c_str(), reason);
    }
}
