// Probes of the fonts and the rendered-line cache.
#include "platform/sdl/text/text_internal.h"
#include "testing/probes/testing_probes.h"

std::string FontFamilyName(int font) {
    const Font* found = gFonts.Find(font);
    return found ? found->family : std::string();
}

std::size_t RenderedLineCount() {
    return gCachedLines.size();
}

int Utf8LineWidth(const std::string& utf8, int font) {
    const Font* found = gFonts.Find(font == -1 ? DefaultFontHandle() : font);
    int width = 0;
    if (found == nullptr || TTF_SizeUTF8(found->font, utf8.c_str(), &width, nullptr) != 0) {
        return -1;
    }
    return width;
}
