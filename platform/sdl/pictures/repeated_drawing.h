// A frame that begins with the same pictures as the frame before starts from a kept copy
// of them instead of drawing them again (repeated_drawing.cpp).
#pragma once

#include <SDL.h>

struct PictureDrawing {
    int picture = -1;
    int x = 0;
    int y = 0;
    int transparent = 0;
    Uint8 opacity = 255;

    bool operator==(const PictureDrawing& other) const {
        return picture == other.picture && x == other.x && y == other.y &&
               transparent == other.transparent && opacity == other.opacity;
    }
    bool operator!=(const PictureDrawing& other) const { return !(*this == other); }
};

// A clear starts a frame.
void StartRepeatedDrawing();
// True when the drawing is part of the kept copy's and need not be drawn; false when the
// caller must draw it now.
bool SkipRepeatedDrawing(const PictureDrawing& drawing);
// Before a picture goes, and when the renderer may have lost its textures' contents.
void ForgetRepeatedDrawing();
// At shutdown, before the renderer goes.
void ReleaseRepeatedDrawing();
