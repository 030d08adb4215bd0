// Fonts and the rendered-text cache, shared by the text files of the SDL layer.
#pragma once

#include <SDL_ttf.h>

#include <list>
#include <string>
#include <utility>

#include "platform/sdl/handle_table.h"
#include "platform/sdl/screen.h"
#include "platform/system/font_lookup.h"

struct Font {
    TTF_Font* font = nullptr;
    int lineHeight = 0;
    std::string family;
};

// Every font made so far, by handle.
extern HandleTable<Font> gFonts;
Font* FindFont(int handle);
// The font DrawFormattedText uses, made on first need; null when no font can be made.
int DefaultFontHandle();

struct RenderedLine {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

struct CachedLine {
    std::pair<int, std::string> key;  // font handle and CP932 text
    RenderedLine line;
};
// Most recently used first.
extern std::list<CachedLine> gCachedLines;

// A line of CP932 text drawn in white, cached; null texture for an empty line or a failure.
RenderedLine RenderLine(int fontHandle, const Font& font, const std::string& cp932Line);
void ForgetRenderedLines(int fontHandle);
void ForgetAllRenderedLines();

// Every font is freed, and the next lookup reads the installed fonts afresh.
void ReleaseAllFonts();
