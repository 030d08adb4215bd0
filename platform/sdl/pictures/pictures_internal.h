// What the rest of the SDL layer asks of its pictures and drawing.
#pragma once

#include <SDL.h>

// Opacity for drawing right now: the blend parameter, or 255 when blending is off.
Uint8 CurrentDrawOpacity();
void ResetBlendMode();
// Does the clear ClearScreen left for later (drawing.cpp).
void ClearIfPending();
// Brings the back screen up to date with all that was asked of it: the clear left for later
// and the pictures a repeated frame has not drawn yet. Whatever draws other than a picture,
// or reads or shows the back screen, calls it first (repeated_drawing.cpp).
void CatchUpDrawing();
void ReleaseAllPictures();

// One picture drawn, as a repeated frame notes it (repeated_drawing.h).
struct PictureDrawing;
// Draws a picture on the back screen at once (pictures.cpp).
void DrawPictureNow(const PictureDrawing& drawing);
// The pixels the drawing blends with what is below it; those it copies cost little
// (pictures.cpp).
long BlendedPixelCount(const PictureDrawing& drawing);
