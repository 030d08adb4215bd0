// Fonts made from face names, and the default font of DrawFormattedText.
#include <algorithm>
#include <map>
#include <utility>

#include "platform/sdl/screen.h"
#include "platform/sdl/text/text_internal.h"
#include "platform/system/messages.h"
#include "platform/system/text_encoding.h"
#include "platform/text.h"

HandleTable<Font> gFonts;

namespace {

constexpr int kDefaultSize = 16;
constexpr int kDefaultThickness = 6;
constexpr int kSemiboldWeight = 600;

int defaultFont = -1;

// Each lookup walks every installed font and may report a replaced face; the answers do
// not change while the layer runs. Keyed by face name and weight.
std::map<std::pair<std::string, int>, FontFile> foundFonts;

// The reference points into the map, whose entries stay put as others are added, so it holds until
// ReleaseAllFonts clears them. A lookup that found nothing is kept too, and is not repeated.
const FontFile& FindFontFileOnce(const std::string& face, int weight) {
    const auto key = std::make_pair(face, weight);
    if (auto known = foundFonts.find(key); known != foundFonts.end()) {
        return known->second;
    }
    return foundFonts.emplace(key, FindFontFile(face, weight)).first->second;
}

int MakeFont(const std::string& face, int size, int thickness, int italic) {
    if (!TTF_WasInit()) {
        return -1;
    }
    if (size <= 0) {
        size = kDefaultSize;
    }
    if (thickness < 0) {
        thickness = kDefaultThickness;
    }
    // Thickness 6 becomes weight 600; 0 is raised to 1 and gives 100, and 12 is cut to 9 and gives
    // 900.
    const int weight = std::clamp(thickness, 1, 9) * 100;
    const FontFile& file = FindFontFileOnce(face, weight);
    if (file.path.empty()) {
        return -1;
    }
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), size, file.faceIndex);
    if (font == nullptr) {
        ReportProblem("cannot open the font %s: %s", file.path.c_str(), TTF_GetError());
        return -1;
    }
    int style = TTF_STYLE_NORMAL;
    // Most free Japanese faces come in one weight only; thick text is emboldened instead.
    if (weight >= kSemiboldWeight && file.weight < kSemiboldWeight) {
        // The default weight of 600 emboldens a face found at 400, but leaves one found at 700 as
        // it is.
        style |= TTF_STYLE_BOLD;
    }
    if (italic) {
        style |= TTF_STYLE_ITALIC;
    }
    TTF_SetFontStyle(font, style);
    // The table's entry now holds the open font, until CloseFont. The extra pixel widens the step
    // between lines of a text.
    return gFonts.Add(Font{font, TTF_FontHeight(font) + 1, file.family});
}

void CloseFont(Font& font) {
    if (font.font) {
        TTF_CloseFont(font.font);
        font.font = nullptr;
    }
}

}  // namespace

Font* FindFont(int handle) {
    return gFonts.Find(handle);
}

int DefaultFontHandle() {
    // A failed attempt leaves -1 here, so the next call tries again.
    if (defaultFont < 0 && PlatformIsRunning()) {
        defaultFont = MakeFont("ＭＳ ゴシック", kDefaultSize, kDefaultThickness, 0);
    }
    return defaultFont;
}

int CreateFontToHandle(const char* face, int size, int thickness, int, int, int, int italic, int) {
    if (!PlatformIsRunning()) {
        return -1;
    }
    return MakeFont(Cp932ToUtf8(face), size, thickness, italic);
}

int ReleaseFont(int font) {
    Font* found = gFonts.Find(font);
    // The default font is refused, since defaultFont would go on naming a closed one.
    if (found == nullptr || font == defaultFont) {
        return -1;
    }
    // Cached lines are keyed by handle: left behind, they would show the old face if a later font
    // got the same number.
    ForgetRenderedLines(font);
    CloseFont(*found);
    gFonts.Remove(font);
    return 0;
}

void ReleaseAllFonts() {
    ForgetAllRenderedLines();
    gFonts.ForEach([](int, Font& font) { CloseFont(font); });
    gFonts.Clear();
    // Its handle died with the table, so the next DefaultFontHandle must make a new font.
    defaultFont = -1;
    foundFonts.clear();
}
