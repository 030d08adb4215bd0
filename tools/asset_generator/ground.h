// The grassy hill the two stand on.
#pragma once

#include <cstdint>
#include <functional>

#include "tools/asset_generator/canvas.h"

// The hill's surface in the night scene: flat (y about 357) where they walk, x 150 to 490.
float NightGroundSurfaceY(float x);

struct HillLook {
    Color surface;  // just under the grass line
    Color deep;     // at the bottom of the picture
    Color rim;      // the thin light catching the top of the grass
    Color blade;    // grass blades standing over the line
    uint64_t seed = 1;
    float bladeHeight = 3;  // tallest blade where they walk
};

// Paints a textured hill with grass along its surface; what lies above stays untouched.
void PaintHill(Canvas& canvas, const std::function<float(float)>& surfaceY, const HillLook& look);
// The night scene's ground: transparent above the hill.
Canvas PaintNightGround(int width, int height);
