// Drawing and measuring the game's CP932 texts, or their translations into the language
// shown, one cached texture per line.
#include "platform/text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/sdl/language/language_internal.h"
#include "platform/sdl/pictures/pictures_internal.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/text/text_internal.h"
#include "platform/system/text_encoding.h"

namespace {

constexpr std::size_t kFormattedTextBytes = 2048;

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc);
}

// How many of the first `length` bytes form whole characters, so that a measure
// never cuts a double-byte character in half.
std::size_t WholeCharacterBytes(const char* text, std::size_t length) {
    std::size_t used = 0;
    while (used < length) {
        const std::size_t size = IsLeadByte(static_cast<unsigned char>(text[used])) ? 2 : 1;
        if (used + size > length) {
            break;
        }
        used += size;
    }
    return used;
}

void DrawLine(int x, int y, int fontHandle, const Font& font, const std::string& line,
              unsigned int color) {
    const RenderedLine rendered = RenderLine(fontHandle, font, line);
    if (rendered.texture == nullptr) {
        return;
    }
    CatchUpDrawing();
    SDL_SetTextureColorMod(rendered.texture, (color >> 16) & 0xff, (color >> 8) & 0xff,
                           color & 0xff);
    SDL_SetTextureAlphaMod(rendered.texture, CurrentDrawOpacity());
    const SDL_Rect destination{x, y, rendered.width, rendered.height};
    SDL_RenderCopy(gScreen.renderer, rendered.texture, nullptr, &destination);
}

int DrawShownText(int x, int y, const std::string& utf8, unsigned int color, int font) {
    const Font* found = FindFont(font);
    if (!PlatformIsRunning() || found == nullptr) {
        return -1;
    }
    std::size_t lineStart = 0;
    int lineY = y;
    while (true) {
        const std::size_t lineEnd = utf8.find('\n', lineStart);
        DrawLine(x, lineY, font, *found, utf8.substr(lineStart, lineEnd - lineStart), color);
        if (lineEnd == std::string::npos) {
            break;
        }
        lineStart = lineEnd + 1;
        lineY += found->lineHeight;
    }
    return 0;
}

}  // namespace

int DrawStringWithFont(int x, int y, const char* text, unsigned int color, int font, unsigned int,
                       int) {
    if (text == nullptr) {
        return -1;
    }
    // Byte 10 never occurs inside a CP932 double-byte character, so the converted text
    // keeps the game's line feeds.
    return DrawShownText(x, y, ShownText(text), color, font);
}

int GetStringWidthWithFont(const char* text, int length, int font, int) {
    const Font* found = FindFont(font);
    if (found == nullptr || text == nullptr || length <= 0) {
        return found ? 0 : -1;
    }
    const std::size_t available = strnlen(text, static_cast<std::size_t>(length));
    const std::string bytes(text, WholeCharacterBytes(text, available));
    std::string utf8 = ShownText(bytes.c_str());
    std::erase(utf8, '\n');
    int width = 0;
    if (!utf8.empty() && TTF_SizeUTF8(found->font, utf8.c_str(), &width, nullptr) != 0) {
        return -1;
    }
    return width;
}

int DrawFormattedText(int x, int y, unsigned int color, const char* format, ...) {
    if (!PlatformIsRunning() || format == nullptr) {
        return -1;
    }
    // A translated format is UTF-8 already, its conversions the original's (the catalogs
    // are checked for that when the game is built).
    const char* translated = ShownTranslation(format);
    char text[kFormattedTextBytes];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, translated != nullptr ? translated : format, arguments);
    va_end(arguments);
    return DrawShownText(x, y, translated != nullptr ? std::string(text) : Cp932ToUtf8(text), color,
                         DefaultFontHandle());
}
