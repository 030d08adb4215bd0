// Fonts and the drawing and measuring of text. Every operation returns -1 on failure
// unless its line says otherwise; a font handle that names nothing draws nothing. Texts
// and face names are Shift_JIS (CP932) bytes.
#pragma once

// A font found by face name (with Japanese coverage), size in pixels, weight
// thickness*100, without anti-aliasing. -1 only when no font at all can be made.
int CreateFontToHandle(const char* face, int size, int thickness, int fontType, int charSet,
                       int edgeSize, int italic, int handle);
// Draws text with its first line's top-left at (x, y); a line feed starts a new line
// one cell height plus one pixel lower. Only horizontal writing is supported.
int DrawStringWithFont(int x, int y, const char* text, unsigned int color, int font,
                       unsigned int edgeColor, int vertical);
// Width in pixels of the first length bytes of text, drawn on one line.
int GetStringWidthWithFont(const char* text, int length, int font, int vertical);
// printf-style (up to 2048 bytes), drawn in the default 16 px font.
int DrawFormattedText(int x, int y, unsigned int color, const char* format, ...);

// Frees a font made by CreateFontToHandle.
int ReleaseFont(int font);
