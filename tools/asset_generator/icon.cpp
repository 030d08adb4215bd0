/*
 * Paints the large icon from back to front, with sky, streak of light, hill and figures, and
 * derives the small one by averaging it down, so both show the same scene.
 */
#include "tools/asset_generator/icon.h"

#include "tools/asset_generator/characters.h"
#include "tools/asset_generator/drawing.h"
#include "tools/asset_generator/ground.h"
#include "tools/asset_generator/sky.h"

namespace {

constexpr int kSize = 256;

// Every pixel of the small icon is the average of a square of the large one, weighted by
// coverage, so that the stars thin out rather than vanish or turn to noise.
Canvas ShrunkBy(const Canvas& source, int factor) {
    // The factor should divide both sides evenly, since left-over columns and rows are dropped.
    Canvas shrunk(source.Width() / factor, source.Height() / factor);
    const float weight = 1.0f / static_cast<float>(factor * factor);
    for (int y = 0; y < shrunk.Height(); ++y) {
        for (int x = 0; x < shrunk.Width(); ++x) {
            Color sum{0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const Color& pixel = source.At(x * factor + dx, y * factor + dy);
                    // Weighting by alpha keeps transparent pixels from tinting the edges. If 4 of
                    // 16 pixels are opaque and white, the result is white with alpha 0.25.
                    sum.r += pixel.r * pixel.a;
                    sum.g += pixel.g * pixel.a;
                    sum.b += pixel.b * pixel.a;
                    sum.a += pixel.a;
                }
            }
            Color& target = shrunk.At(x, y);
            // A fully transparent block keeps the new canvas's pixel and avoids a division by
            // zero.
            if (sum.a > 0) {
                target = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a * weight};
            }
        }
    }
    return shrunk;
}

// The crest is at y 206 in the middle, and the sides drop to 246.
float IconHillY(float x) {
    float d = (x - 128) / 128;
    return 206 + d * d * 40;
}

}  // namespace

Canvas PaintIcon() {
    NightSkyLook look;
    look.seed = 71;
    look.starCount = 120;
    look.townLights = false;
    look.horizonY = 240;
    Canvas icon = PaintNightSky(kSize, kSize, look);
    // The streak brightens towards (168, 72), where the dot on the next line forms its head.
    PaintLine(icon, 200, 40, 168, 72, 1.4f, Rgb(235, 240, 255), 0.0f, 0.9f);
    PaintSoftDot(icon, 168, 72, 1.2f, Rgb(255, 255, 255), 1.0f);
    HillLook hill;
    hill.surface = Rgb(22, 34, 44);
    hill.deep = Rgb(8, 12, 20);
    hill.rim = Rgb(80, 100, 140);
    hill.blade = Rgb(28, 42, 52);
    hill.seed = 72;
    PaintHill(icon, IconHillY, hill);
    icon.Paste(ScaleUp(GirlFromBehind(), 3), 46, static_cast<int>(IconHillY(104)) - 94);
    icon.Paste(ScaleUp(BoyFromBehind(), 3), 114, static_cast<int>(IconHillY(160)) - 94);
    return icon;
}

Canvas PaintSmallIcon() {
    // The factor is 256 / 64 = 4, so each small pixel averages 16 large ones.
    return ShrunkBy(PaintIcon(), kSize / 64);
}
