// Fonts in a browser: the page carries one font, and it serves whatever face is asked for.
#include "platform/system/font_lookup.h"

#include <sys/stat.h>

#include <set>
#include <string_view>

#include "platform/system/messages.h"

namespace {

// Where the build packs the font into the page's data file (cmake/web.cmake).
constexpr const char* kShippedFontPath = HOSHIMI_WEB_FONT_FILE;
// IPAGothic cut down to the characters the game draws, renamed as its licence asks.
constexpr const char* kShippedFamily = "Hoshimi Gothic";
constexpr int kShippedWeight = 400;

// The faces the shipped font stands in for on the desktop too, which need no word.
constexpr std::string_view kFacesItServes[] = {"Hoshimi Gothic", "IPAGothic", "MS Gothic",
                                               "ＭＳ ゴシック"};

bool ServesFace(const std::string& face) {
    for (std::string_view served : kFacesItServes) {
        if (served == face) {
            return true;
        }
    }
    return false;
}

}  // namespace

FontFile FindFontFile(const std::string& face, int) {
    struct stat status;
    if (stat(kShippedFontPath, &status) != 0 || !S_ISREG(status.st_mode)) {
        static bool reportedMissing = false;
        if (!reportedMissing) {
            reportedMissing = true;
            ReportProblem("the font %s is missing from the page's data; texts are not drawn",
                          kShippedFontPath);
        }
        return FontFile{};
    }
    static std::set<std::string> reportedFaces;
    if (!ServesFace(face) && reportedFaces.insert(face).second) {
        ReportProblem("font \"%s\" is not carried by the page; using %s", face.c_str(),
                      kShippedFamily);
    }
    return FontFile{kShippedFontPath, 0, kShippedFamily, kShippedWeight};
}
