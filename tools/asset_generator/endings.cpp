/*
 * Builds each ending picture from back to front: sky gradient, stars, clouds, light, hill and then
 * the figures. Later layers cover earlier ones, so the hill hides the part of the glow below the
 * horizon and must come after it. Both pictures share the curve EndingHillY, which also gives the
 * height at which the figures are placed. Noise and random numbers start from fixed seeds written
 * beside each use.
 */
#include "tools/asset_generator/endings.h"

#include <algorithm>
#include <cmath>

#include "tools/asset_generator/characters.h"
#include "tools/asset_generator/drawing.h"
#include "tools/asset_generator/ground.h"
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/random.h"
#include "tools/asset_generator/sky.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Since y grows downwards, the crest is near x 330 at about 361, and the ground sinks to about 393
// at x 10. The small sine keeps the curve from looking too even.
float EndingHillY(float x) {
    float d = (x - 330) / 320;
    return 362 + d * d * 30 + 1.5f * std::sin(x * 0.05f);
}

// Long soft clouds stretched along the horizon.
void PaintCloudBands(Canvas& canvas, int top, int bottom, Color color, float opacity,
                     uint32_t seed) {
    for (int y = top; y < bottom; ++y) {
        // Fades the band in and out over 20 rows so that it has no hard border. For a band from
        // 230 to 330, row 230 gets 0, row 240 gets 0.5 and rows 250 to 310 get 1.
        float edge = std::min(1.0f, std::min(y - top, bottom - y) / 20.0f);
        for (int x = 0; x < canvas.Width(); ++x) {
            // Dividing x by far more than y stretches the noise into flat streaks. Values up to
            // 0.5 leave the sky clear and 0.7 or more gives full cloud.
            float streak = FractalNoise(x / 160.0f, y / 11.0f, 4, seed);
            float amount = std::clamp((streak - 0.5f) / 0.2f, 0.0f, 1.0f);
            canvas.Blend(x, y, color, amount * opacity * edge);
        }
    }
}

// A small pixel heart, three screen pixels to one.
void PaintHeart(Canvas& canvas, int left, int top) {
    static const char* rows[] = {".xx.xx.", "xxxxxxx", "xxxxxxx", ".xxxxx.", "..xxx..", "...x..."};
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            if (rows[row][column] != 'x') {
                continue;
            }
            // Walks the nine pixels of a 3 by 3 block, k % 3 across and k / 3 down, which makes
            // the heart 21 by 18 pixels.
            for (int k = 0; k < 9; ++k) {
                canvas.Blend(left + column * 3 + k % 3, top + row * 3 + k / 3, Rgb(255, 120, 150));
            }
        }
    }
}

}  // namespace

Canvas PaintGoodEnding() {
    Canvas picture(kWidth, kHeight);
    FillVerticalGradient(picture, {{0, Rgb(22, 32, 86)},
                                   {120, Rgb(56, 74, 146)},
                                   {230, Rgb(176, 150, 182)},
                                   {310, Rgb(250, 172, 128)},
                                   {360, Rgb(255, 204, 138)}});
    Random random(51);
    PaintStarField(picture, random, 45, 0.5f, 130);
    PaintCloudBands(picture, 230, 330, Rgb(255, 170, 160), 0.5f, 52);
    AddGlow(picture, 330, 360, 260, Rgb(255, 160, 90), 0.25f);
    AddGlow(picture, 330, 360, 80, Rgb(255, 210, 140), 0.45f);
    PaintSoftDot(picture, 330, 362, 16, Rgb(255, 244, 214), 1.0f);
    AddGlow(picture, 330, 360, 24, Rgb(255, 250, 230), 0.6f);
    HillLook hill;
    hill.surface = Rgb(50, 40, 62);
    hill.deep = Rgb(14, 12, 26);
    hill.rim = Rgb(255, 176, 120);
    hill.blade = Rgb(56, 44, 66);
    hill.seed = 53;
    PaintHill(picture, EndingHillY, hill);
    // Side by side, facing the player, with the sun between them.
    picture.Paste(ScaleUp(GirlStanding(), 3), 222, static_cast<int>(EndingHillY(270)) - 94);
    // The enlarged cell is 96 pixels wide and high, so its middle is at 296 + 48 = 344, where the
    // hill is sampled. Subtracting 94 rather than 96 sinks the outline under the feet slightly
    // into the grass.
    picture.Paste(ScaleUp(BoyStanding(), 3), 296, static_cast<int>(EndingHillY(344)) - 94);
    PaintHeart(picture, 306, 250);
    return picture;
}

Canvas PaintBadEnding() {
    Canvas picture(kWidth, kHeight);
    FillVerticalGradient(picture, {{0, Rgb(34, 42, 62)},
                                   {120, Rgb(64, 76, 100)},
                                   {250, Rgb(112, 122, 142)},
                                   {340, Rgb(150, 154, 166)},
                                   {380, Rgb(162, 162, 170)}});
    Random random(61);
    PaintStarField(picture, random, 25, 0.35f, 110);
    // The two bands meet at y 200, where both fade out, so the change of colour shows no seam.
    PaintCloudBands(picture, 60, 200, Rgb(90, 100, 122), 0.55f, 62);
    PaintCloudBands(picture, 200, 330, Rgb(128, 134, 150), 0.5f, 63);
    AddGlow(picture, 470, 350, 140, Rgb(220, 220, 230), 0.12f);
    HillLook hill;
    hill.surface = Rgb(46, 54, 66);
    hill.deep = Rgb(14, 18, 26);
    hill.rim = Rgb(140, 150, 170);
    hill.blade = Rgb(52, 60, 72);
    hill.seed = 64;
    PaintHill(picture, EndingHillY, hill);
    // The grey light takes the colour out of him too.
    Canvas boy = ScaleUp(BoyFromBehind(), 3);
    for (int y = 0; y < boy.Height(); ++y) {
        for (int x = 0; x < boy.Width(); ++x) {
            Color& c = boy.At(x, y);
            float grey = (c.r + c.g + c.b) / 3;
            // Moves each pixel 45 percent of the way to a slightly blue grey of its own
            // brightness. Keeping c.a leaves the surroundings of the figure transparent for the
            // paste.
            c = Mix(c, {grey * 0.9f, grey * 0.95f, grey * 1.1f, c.a}, 0.45f);
        }
    }
    picture.Paste(boy, 150, static_cast<int>(EndingHillY(198)) - 94);
    return picture;
}
