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
