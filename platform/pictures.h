// Pictures, cell strips and the drawing of pictures and rectangles. Every operation
// returns -1 on failure unless its line says otherwise; a handle of -1, or one that
// names nothing, is ignored by drawing and releasing. File paths are Shift_JIS (CP932).
#pragma once

// Blend modes for SetBlendMode.
constexpr int kBlendNone = 0;
constexpr int kBlendAlpha = 1;

// Loads a PNG; a picture handle, or -1 when the file is missing or not a PNG.
int LoadPicture(const char* path, int flags);
// Cuts a PNG into cellCount cells, row by row from the top left, writing one handle per
// cell into cells. Returns 0, or -1 with every element of cells set to -1.
int LoadPictureCells(const char* path, int cellCount, int cellsAcross, int cellsDown, int cellWidth,
                     int cellHeight, int* cells, int flags);
// Draws a picture at its own size with its top-left at (x, y). transparent 1 honours
// the alpha channel, 0 draws every pixel opaque. The current blend mode applies.
int DrawPicture(int x, int y, int picture, int transparent);
// kBlendAlpha blends later drawing at opacity param/255 (clamped to 0..255);
// kBlendNone turns blending off. The mode persists across frames.
int SetBlendMode(int mode, int param);
// filled 1 covers x1 <= x < x2, y1 <= y < y2; filled 0 draws the outline of that area.
int DrawRectangle(int x1, int y1, int x2, int y2, unsigned int color, int filled);
// An opaque colour value for the drawing operations.
unsigned int MakeColor(int red, int green, int blue);

// Frees a picture (a whole picture or one cell); later use of the handle does nothing.
int ReleasePicture(int picture);
