// Fonts and the rendered-text cache, shared by the text files of the SDL layer.
#pragma once

#include <SDL_ttf.h>

#include <string>

#include "platform/sdl/sdl_internal.h"

struct FontFile {
    std::string path;
    int faceIndex = 0;
    std::string family;
    int fontconfigWeight = 0;
};

// The installed font nearest to a face name (UTF-8), covering kana when any font does.
// An empty path means no font at all is installed. Looked up once per name and weight.
FontFile FindFontFile(const std::string& face, int weight);

struct Font {
    TTF_Font* font = nullptr;
    int lineHeight = 0;
    std::string family;
};

Font* FindFont(int handle);
// The font DrawFormattedText uses, made on first need; null when no font can be made.
int DefaultFontHandle();

struct RenderedLine {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// A line of CP932 text drawn in white, cached; null texture for an empty line or a failure.
RenderedLine RenderLine(int fontHandle, const Font& font, const std::string& cp932Line);
void ForgetRenderedLines(int fontHandle);
void ForgetAllRenderedLines();
