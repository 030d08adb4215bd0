// Japanese text for the pictures, drawn with SDL_ttf in an IPA Gothic face.
#pragma once

#include <map>
#include <string>

#include "tools/asset_generator/canvas.h"

struct _TTF_Font;

class TextPainter {
public:
    TextPainter() = default;
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Finds the face through fontconfig and starts SDL_ttf; false (with a message) if not.
    bool Open(const std::string& family);
    // The text, anti-aliased, on a transparent canvas just large enough to hold it.
    Canvas Render(const std::string& utf8, int pixelSize, Color color);
    // Width in pixels that Render would give.
    int MeasureWidth(const std::string& utf8, int pixelSize);

private:
    _TTF_Font* FontOfSize(int pixelSize);

    std::string fontPath_;
    std::map<int, _TTF_Font*> fonts_;
};

// Draws text with a soft coloured glow behind it, its top-left at (x, y).
void PaintGlowingText(Canvas& canvas, TextPainter& painter, const std::string& utf8, int size,
                      int x, int y, Color color, Color glow, int glowRadius);
// Draws text with a one-pixel dark shadow so it stays readable on any background.
void PaintShadowedText(Canvas& canvas, TextPainter& painter, const std::string& utf8, int size,
                       int x, int y, Color color);
