/*
 * Paints two animation strips, a twinkling star and a shooting star. Each frame is drawn on a
 * canvas of its own and pasted at cell times cell size, so the frames run left to right in playing
 * order.
 */
#include "tools/asset_generator/star_sprites.h"

#include <algorithm>

#include "common/cell_strips.h"
#include "tools/asset_generator/drawing.h"

namespace {

// One frame of the twinkle: a soft glow, then a core over it. A rayLength of 0 means a plain dot
// instead of a sparkle, as in the first cell.
struct TwinkleCell {
    float glowRadius;
    float glowOpacity;
    float coreRadius;
    float rayLength;
    float opacity;
};

// Faint, brighter, brightest, then on its way out again.
constexpr TwinkleCell kTwinkle[kStarCellCount] = {
    {2.0f, 0.18f, 0.8f, 0.0f, 0.55f},
    {2.6f, 0.28f, 1.0f, 4.0f, 0.85f},
    {3.4f, 0.45f, 1.3f, 7.5f, 1.0f},
    {2.4f, 0.25f, 0.9f, 3.0f, 0.7f},
};

}  // namespace

Canvas PaintStarTwinkle() {
    Canvas strip(kStarCellSize * kStarCellCount, kStarCellSize);
    const Color tint = Rgb(236, 242, 255);
    for (int cell = 0; cell < kStarCellCount; ++cell) {
        const TwinkleCell& look = kTwinkle[cell];
        Canvas canvas(kStarCellSize, kStarCellSize);
        // Centred on a pixel, so that the rays are one crisp pixel wide.
        PaintSoftDot(canvas, 7.5f, 7.5f, look.glowRadius, Rgb(150, 180, 255), look.glowOpacity);
        if (look.rayLength > 0) {
            PaintSparkle(canvas, 7.5f, 7.5f, look.coreRadius, look.rayLength, tint, look.opacity);
        } else {
            PaintSoftDot(canvas, 7.5f, 7.5f, look.coreRadius, tint, look.opacity);
        }
        strip.Paste(canvas, cell * kStarCellSize, 0);
    }
    return strip;
}

Canvas PaintShootingStar() {
    Canvas strip(kShootingStarCellSize * kShootingStarCellCount, kShootingStarCellSize);
    for (int cell = 0; cell < kShootingStarCellCount; ++cell) {
        Canvas canvas(kShootingStarCellSize, kShootingStarCellSize);
        // From the top right to the bottom left, across the cell.
        float t = 0.18f + 0.68f * cell / 7.0f;
        // The head goes from about (47, 17) in cell 0, where t is 0.18, to about (15, 49) in cell
        // 7, where t is 0.86.
        float headX = 56 - 48 * t;
        float headY = 8 + 48 * t;
        // The tail grows 10, 16, 22, 28 and then stays at 30.
        float tail = std::min(30.0f, 10.0f + cell * 6.0f);
        // Full strength through cell 4, then 0.76, 0.52 and 0.28 in the last three.
        float fade = cell < 5 ? 1.0f : 1.0f - (cell - 4) * 0.24f;
        // 0.7071 is 1/√2, so the tail lies back along the diagonal path and measures exactly
        // `tail` pixels.
        float tailX = headX + tail * 0.7071f;
        float tailY = headY - tail * 0.7071f;
        PaintLine(canvas, headX, headY, tailX, tailY, 4.0f, Rgb(140, 170, 255), 0.3f * fade, 0);
        PaintLine(canvas, headX, headY, tailX, tailY, 1.4f, Rgb(235, 240, 255), 0.95f * fade, 0);
        PaintSoftDot(canvas, headX, headY, 3.0f, Rgb(170, 200, 255), 0.35f * fade);
        PaintSoftDot(canvas, headX, headY, 1.1f, Rgb(255, 255, 255), fade);
        strip.Paste(canvas, cell * kShootingStarCellSize, 0);
    }
    return strip;
}
