// The skies: the night with its milky way and town lights, and the dawn.
#pragma once

#include <cstdint>

#include "tools/asset_generator/canvas.h"
#include "tools/asset_generator/random.h"

// The line of far hills on the horizon, shared by both skies so that they blend.
float DistantRidgeY(float x);

struct NightSkyLook {
    uint64_t seed = 1;
    int starCount = 320;
    bool milkyWay = true;
    bool townLights = true;
    float horizonY = 400;  // where the sky meets the far hills, roughly
};

Canvas PaintNightSky(int width, int height, const NightSkyLook& look);
// Warm at the horizon, pale blue above, with the last few stars.
Canvas PaintDawnSky(int width, int height, uint64_t seed);
// Stars of varied brightness and colour, scattered above maxY and dimmer towards it.
void PaintStarField(Canvas& canvas, Random& random, int count, float brightness, float maxY);
