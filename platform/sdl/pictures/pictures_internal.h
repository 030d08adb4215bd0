// What the rest of the SDL layer asks of its pictures and drawing.
#pragma once

#include <SDL.h>

// Opacity for drawing right now: the blend parameter, or 255 when blending is off.
Uint8 CurrentDrawOpacity();
void ResetBlendMode();
// Does the clear ClearScreen left for later, before anything else is drawn or shown.
void ClearIfPending();
void ReleaseAllPictures();
