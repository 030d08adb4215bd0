/*
 * Finds a font through fontconfig and draws UTF-8 text with SDL_ttf onto canvases, plain, glowing
 * or shadowed. Open must succeed before text can be drawn or measured; after that, fonts are
 * opened on first use and kept by size until the painter is destroyed. A font or rendering failure
 * yields a 1x1 canvas or a width of 0 rather than an error.
 */
#include "tools/asset_generator/text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>

#include "tools/asset_generator/drawing.h"

namespace {

std::string FindFontFile(const std::string& family) {
    std::string path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    // Fontconfig answers with the nearest face even when the family is not installed, so the match
    // counts only if its family name begins with "IPA".
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        std::string(reinterpret_cast<char*>(matchedFamily)).rfind("IPA", 0) == 0) {
        // The string belongs to the match, so it is copied before the match is destroyed.
        path = reinterpret_cast<char*>(file);
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    // Nothing else here uses fontconfig; this frees its caches.
    FcFini();
    return path;
}

}  // namespace

TextPainter::~TextPainter() {
    // Fonts must be closed while SDL_ttf is still running.
    for (auto& [size, font] : fonts_) {
        TTF_CloseFont(font);
    }
    // A non-empty path also means that TTF_Init succeeded.
    if (!fontPath_.empty()) {
        TTF_Quit();
    }
}

bool TextPainter::Open(const std::string& family) {
    fontPath_ = FindFontFile(family);
    if (fontPath_.empty()) {
        std::fprintf(stderr, "font %s not found; install fonts-ipafont-gothic\n", family.c_str());
        return false;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "cannot start SDL_ttf: %s\n", TTF_GetError());
        // Cleared so that the destructor does not call TTF_Quit for a start that failed.
        fontPath_.clear();
        return false;
    }
    return true;
}

_TTF_Font* TextPainter::FontOfSize(int pixelSize) {
    auto found = fonts_.find(pixelSize);
    if (found != fonts_.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (font == nullptr) {
        std::fprintf(stderr, "cannot open %s: %s\n", fontPath_.c_str(), TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[pixelSize] = font;
    return font;
}

Canvas TextPainter::Render(const std::string& utf8, int pixelSize, Color color) {
    TTF_Font* font = FontOfSize(pixelSize);
    SDL_Surface* rendered =
        font ? TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (rendered == nullptr) {
        return Canvas(1, 1);
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        return Canvas(1, 1);
    }
    Canvas result(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which may be wider than four bytes per pixel.
        auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            // The text was drawn white, so only its alpha matters: it is the coverage, scaling the
            // wanted colour's own opacity. Coverage 128 at opacity 0.85 gives about 0.43.
            result.At(x, y) = {color.r, color.g, color.b, color.a * row[x * 4 + 3] / 255.0f};
        }
    }
    SDL_FreeSurface(rgba);
    return result;
}

int TextPainter::MeasureWidth(const std::string& utf8, int pixelSize) {
    TTF_Font* font = FontOfSize(pixelSize);
    int width = 0;
    if (font == nullptr || TTF_SizeUTF8(font, utf8.c_str(), &width, nullptr) != 0) {
        return 0;
    }
    return width;
}

void PaintGlowingText(Canvas& canvas, TextPainter& painter, const std::string& utf8, int size,
                      int x, int y, Color color, Color glow, int glowRadius) {
    Canvas text = painter.Render(utf8, size, color);
    // The blur needs empty space to spread into. A radius of 4 adds 12 pixels on each side, and
    // pasting at x - 12, y - 12 keeps the glow lined up with the text.
    int margin = glowRadius * 3;
    Canvas padded(text.Width() + margin * 2, text.Height() + margin * 2);
    padded.Paste(text, margin, margin);
    canvas.Paste(BlurredShadow(padded, glowRadius, glow), x - margin, y - margin);
    canvas.Paste(text, x, y);
}

void PaintShadowedText(Canvas& canvas, TextPainter& painter, const std::string& utf8, int size,
                       int x, int y, Color color) {
    Canvas shadow = painter.Render(utf8, size, Rgb(4, 6, 20, 0.85f));
    // The shadow goes first so that the text covers it, leaving only its lower right edge visible.
    canvas.Paste(shadow, x + 1, y + 1);
    canvas.Paste(painter.Render(utf8, size, color), x, y);
}
