/*
 * Shapes and paints the grassy hill: a curve gives the surface height, PaintHill fills below it
 * and plants blades along it, and PaintNightGround adds flowers and near grass on top. The same
 * curve serves for filling, for the blades and for placing the flowers, so they stay together when
 * it changes.
 */
#include "tools/asset_generator/ground.h"

#include <algorithm>
#include <cmath>

#include "tools/asset_generator/drawing.h"
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/random.h"

float NightGroundSurfaceY(float x) {
    constexpr float kWalkLeft = 150;
    constexpr float kWalkRight = 490;
    float level = 357 + 0.8f * std::sin(x * 0.045f);
    if (x < kWalkLeft) {
        // The slope term is zero at x 150 and grows towards the edge, so the sides join the flat
        // part without a step. At x 0 the surface is at 357 + 112 = 469.
        return level + 112 * std::pow((kWalkLeft - x) / kWalkLeft, 1.7f);
    }
    if (x > kWalkRight) {
        return level + 70 * std::pow((x - kWalkRight) / 150.0f, 1.8f);
    }
    return level;
}

void PaintHill(Canvas& canvas, const std::function<float(float)>& surfaceY, const HillLook& look) {
    uint32_t seed = static_cast<uint32_t>(look.seed);
    float height = static_cast<float>(canvas.Height());
    FillBelowCurve(canvas, surfaceY, [&](int x, int y) {
        float depth = y - surfaceY(x + 0.5f);
        float t = std::clamp(depth / (height - 340), 0.0f, 1.0f);
        Color color = Mix(look.surface, look.deep, std::sqrt(t));
        // Clumps of grass: stretched noise, lighter and darker patches.
        float clump = FractalNoise(x / 14.0f, y / 6.0f, 4, seed) - 0.5f;
        // Noise of 0.5 leaves the colour as it is, and 0.7 brightens it by 7 percent.
        float shade = 1 + clump * 0.35f;
        color = {color.r * shade, color.g * shade, color.b * shade, 1};
        // The rim light fades fast: its weight is about 0.33 one pixel down and 0.05 at three.
        float rim = std::exp(-depth * 0.9f);
        return Mix(color, look.rim, rim * 0.8f);
    });
    Random random(look.seed);
    for (int x = 0; x < canvas.Width(); ++x) {
        for (int blade = 0; blade < 2; ++blade) {
            float baseX = x + random.Unit();
            // Roots start a little below the surface so that no gap shows under a blade. The
            // blades come after the fill, which would otherwise cover their feet.
            float baseY = surfaceY(baseX) + 1.5f;
            float tall = look.bladeHeight * (0.3f + 0.7f * random.Unit());
            float lean = random.Range(-1.2f, 1.2f);
            PaintLine(canvas, baseX, baseY, baseX + lean, baseY - tall, 0.8f, look.blade, 1.0f,
                      0.55f);
        }
    }
}

Canvas PaintNightGround(int width, int height) {
    Canvas ground(width, height);
    HillLook look;
    look.surface = Rgb(24, 40, 36);
    look.deep = Rgb(7, 12, 14);
    look.rim = Rgb(62, 92, 96);
    look.blade = Rgb(30, 52, 44);
    look.seed = 11;
    look.bladeHeight = 3.5f;
    PaintHill(ground, NightGroundSurfaceY, look);
    // A few small pale flowers on the slopes, away from where they walk.
    Random random(12);
    for (int i = 0; i < 26; ++i) {
        float x = random.Unit() < 0.5f ? random.Range(10, 140) : random.Range(500, 630);
        float y = NightGroundSurfaceY(x) + random.Range(4, 30);
        Color petal = random.Unit() < 0.5f ? Rgb(200, 210, 240) : Rgb(236, 220, 170);
        PaintSoftDot(ground, x, y, 0.7f, petal, 0.8f);
    }
    // Tall dark grass close to the eye in the lower left corner, clear of the texts.
    for (int i = 0; i < 70; ++i) {
        float x = random.Range(-10, 130);
        float bottom = 482;
        // Blades get shorter to the right: the factor is about 1.06 at x -10 and 0.28 at x 130.
        float tall = random.Range(18, 46) * (1 - x / 180);
        float lean = random.Range(-8, 10);
        PaintLine(ground, x, bottom, x + lean, bottom - tall, random.Range(1.2f, 2.2f),
                  Rgb(4, 8, 9), 1.0f, 0.85f);
    }
    return ground;
}
