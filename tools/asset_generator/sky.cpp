/*
 * Paints two skies from back to front: gradient, light in the sky, stars, then the ridge of far
 * hills and the lamps upon it. The ridge comes after the stars and glows so that it covers what
 * falls behind it. Each sky passes one seeded generator through its painters, so the order and
 * number of draws decide where everything lands. Switching the milky way off, for example, also
 * moves the stars painted after it.
 */
#include "tools/asset_generator/sky.h"

#include <algorithm>
#include <cmath>

#include "tools/asset_generator/drawing.h"
#include "tools/asset_generator/noise.h"

namespace {

// Rises from 0 at edge0 to 1 at edge1 with no kink at either end. The edges must differ, as their
// distance is a divisor.
float SmoothStep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Color StarTint(Random& random) {
    static const Color tints[] = {Rgb(190, 210, 255), Rgb(255, 255, 255), Rgb(255, 244, 220),
                                  Rgb(255, 220, 190), Rgb(220, 230, 255)};
    return tints[random.Below(5)];
}

void PaintOneStar(Canvas& canvas, Random& random, float x, float y, float brightness) {
    // Exactly one draw per star, bright or faint, so brightness does not disturb the places of
    // later stars.
    Color tint = StarTint(random);
    AddGlow(canvas, x, y, 0.6f, tint, brightness);
    // At full brightness and clear of the fade, roughly one star in five passes this limit and
    // gets a halo; about one in eighteen also passes 0.9 and gets a sparkle.
    if (brightness > 0.55f) {
        AddGlow(canvas, x, y, 2.2f, tint, brightness * 0.12f);
    }
    if (brightness > 0.9f) {
        PaintSparkle(canvas, x, y, 0.8f, 4.5f, tint, 0.35f);
    }
}

// The milky way runs diagonally, a soft cloudy band with a dark lane of dust.
void PaintMilkyWay(Canvas& canvas, Random& random, uint32_t seed, float horizonY) {
    float width = static_cast<float>(canvas.Width());
    float height = static_cast<float>(canvas.Height());
    // The band's centre line runs from a, just above the top right, to b, at the lower left. Both
    // scale with the canvas.
    float ax = width * 0.94f, ay = height * -0.08f, bx = width * 0.14f, by = height * 0.92f;
    float spread = 55 * width / 640;
    float dx = bx - ax, dy = by - ay;
    float length = std::hypot(dx, dy);
    for (int y = 0; y < canvas.Height(); ++y) {
        float horizonFade = 1 - SmoothStep(horizonY - 120, horizonY, static_cast<float>(y));
        for (int x = 0; x < canvas.Width(); ++x) {
            // The cross product divided by the length is the signed distance from the centre line,
            // so the sign tells the two sides apart.
            float distance = ((x - ax) * dy - (y - ay) * dx) / length;
            float band = std::exp(-(distance * distance) / (2 * spread * spread));
            // Skips the costly noise beyond about three spreads, some 167 pixels from the line on
            // a canvas 640 wide.
            if (band < 0.01f) {
                continue;
            }
            float cloud = FractalNoise(x / 70.0f, y / 70.0f, 5, seed);
            // A shifted seed and a finer scale keep the dust from following the shape of the
            // clouds.
            float dust = SmoothStep(0.55f, 0.75f, FractalNoise(x / 38.0f, y / 38.0f, 4, seed + 7));
            // The dark lane lies 8 pixels to one side of the centre line, so the band does not
            // look symmetrical.
            float lane = std::exp(-((distance - 8) * (distance - 8)) / (2 * 12.0f * 12.0f));
            float light = band * (0.35f + cloud) * (1 - 0.55f * dust) * (1 - 0.45f * lane);
            canvas.AddLight(x, y, Rgb(170, 180, 230), light * 0.16f * horizonFade);
        }
    }
    // Crowds of faint stars along the band.
    int crowd = static_cast<int>(420 * width * height / (640 * 480));
    for (int i = 0; i < crowd; ++i) {
        float t = random.Unit();
        // Three uniform draws added together favour the middle, so stars crowd near the line. The
        // farthest is 1.5 * 1.3 * 55 = 107 pixels away at a width of 640.
        float offset = (random.Unit() + random.Unit() + random.Unit() - 1.5f) * spread * 1.3f;
        float x = ax + dx * t + dy / length * offset;
        float y = ay + dy * t - dx / length * offset;
        // Stars too near the horizon are dropped before their brightness is drawn, so moving the
        // horizon also changes the draws that follow.
        if (y < horizonY - 20) {
            AddGlow(canvas, x, y, 0.55f, Rgb(220, 226, 255), random.Range(0.08f, 0.3f));
        }
    }
}

void PaintRidge(Canvas& canvas, Color top, Color bottom) {
    float height = static_cast<float>(canvas.Height());
    // The shade runs from top at y 380 to bottom at the lower edge, so the canvas must be taller
    // than 380. With a height of 480, y 430 is an even mix.
    FillBelowCurve(canvas, DistantRidgeY, [&](int, int y) {
        return Mix(top, bottom, std::clamp((y - 380.0f) / (height - 380.0f), 0.0f, 1.0f));
    });
}

void PaintTownLights(Canvas& canvas, Random& random, int count, float strength) {
    for (int i = 0; i < count; ++i) {
        // Denser towards the left edge, where the town lies.
        float x = 200 * std::pow(random.Unit(), 1.6f);
        // Each lamp sits 3 to 33 pixels below the ridge line. The power of 1.6 puts half of them
        // in the leftmost 66 of the 200 pixels.
        float y = DistantRidgeY(x) + 3 + random.Unit() * 30;
        static const Color lamps[] = {Rgb(255, 214, 140), Rgb(255, 180, 100), Rgb(255, 240, 210),
                                      Rgb(200, 220, 255)};
        Color lamp = lamps[random.Below(4)];
        float brightness = random.Range(0.35f, 1.0f) * strength;
        AddGlow(canvas, x, y, 0.6f, lamp, brightness);
        AddGlow(canvas, x, y, 2.0f, lamp, brightness * 0.1f);
    }
}

}  // namespace

// Three waves of different lengths keep the hills from looking regular. The line stays between
// 373.5 and 398.5, in fixed pixels that suit a picture 480 high.
float DistantRidgeY(float x) {
    return 386 + 7 * std::sin(x * 0.011f + 0.6f) + 4 * std::sin(x * 0.037f + 2.0f) +
           1.5f * std::sin(x * 0.11f);
}

void PaintStarField(Canvas& canvas, Random& random, int count, float brightness, float maxY) {
    for (int i = 0; i < count; ++i) {
        float x = random.Range(0, static_cast<float>(canvas.Width()));
        float y = random.Range(0, maxY);
        // Most stars are faint; a handful are bright.
        float strength = 0.12f + 0.95f * std::pow(random.Unit(), 3.5f);
        // Over the last 90 pixels above maxY the light falls to a fifth, like stars seen through
        // thicker air.
        float extinction = 1 - SmoothStep(maxY - 90, maxY, y) * 0.8f;
        PaintOneStar(canvas, random, x, y, strength * brightness * extinction);
    }
}

Canvas PaintNightSky(int width, int height, const NightSkyLook& look) {
    Canvas sky(width, height);
    float h = look.horizonY;
    // The gradient is lightest at the horizon and follows horizonY, while the ridge stays where
    // DistantRidgeY puts it. A much different horizon would leave the two apart.
    FillVerticalGradient(sky, {{0, Rgb(4, 5, 20)},
                               {h * 0.4f, Rgb(9, 13, 40)},
                               {h * 0.8f, Rgb(20, 26, 66)},
                               {h, Rgb(38, 40, 86)},
                               {static_cast<float>(height), Rgb(30, 32, 70)}});
    Random random(look.seed);
    if (look.milkyWay) {
        PaintMilkyWay(sky, random, static_cast<uint32_t>(look.seed * 31 + 5), h);
    }
    PaintStarField(sky, random, look.starCount, 1.0f, h - 8);
    if (look.townLights) {
        // The glow of the town on the clouds of the horizon.
        AddGlow(sky, 40, h, 120, Rgb(255, 150, 80), 0.16f);
        AddGlow(sky, 60, h - 10, 45, Rgb(255, 190, 120), 0.08f);
    }
    // Painted between the town's glow and its lamps: the hills hide the lower part of the glow,
    // and the lamps must lie on top of them.
    PaintRidge(sky, Rgb(12, 14, 32), Rgb(6, 8, 18));
    if (look.townLights) {
        PaintTownLights(sky, random, 150, 1.0f);
    }
    return sky;
}

Canvas PaintDawnSky(int width, int height, uint64_t seed) {
    Canvas sky(width, height);
    // These stops are fixed pixels for a height of 480 and do not scale with the canvas.
    FillVerticalGradient(sky, {{0, Rgb(72, 112, 178)},
                               {120, Rgb(120, 156, 208)},
                               {230, Rgb(196, 184, 204)},
                               {310, Rgb(240, 176, 146)},
                               {370, Rgb(252, 150, 86)},
                               {400, Rgb(255, 178, 100)},
                               {480, Rgb(255, 190, 120)}});
    // The sun is about to rise to the right of the hill.
    AddGlow(sky, 500, 395, 230, Rgb(255, 150, 80), 0.28f);
    AddGlow(sky, 500, 392, 60, Rgb(255, 220, 150), 0.55f);
    AddGlow(sky, 500, 390, 18, Rgb(255, 250, 220), 0.6f);
    // Thin clouds, lit from below.
    for (int y = 250; y < 375; ++y) {
        for (int x = 0; x < width; ++x) {
            // The noise is stretched about fifteen times more across than down, which turns round
            // clouds into thin streaks.
            float streak = FractalNoise(x / 140.0f, y / 9.0f, 4, static_cast<uint32_t>(seed));
            // The two vertical fades reach 0 at 250 and 375, the limits of the loop, so the clouds
            // have no hard edge.
            float amount = SmoothStep(0.56f, 0.75f, streak) * SmoothStep(250, 300, y) *
                           (1 - SmoothStep(350, 375, y));
            sky.Blend(x, y, Rgb(244, 150, 150), amount * 0.45f);
        }
    }
    Random random(seed);
    // At this brightness the strongest star reaches only about 0.13, so none gets a halo or a
    // sparkle.
    PaintStarField(sky, random, 30, 0.12f, 110);
    PaintRidge(sky, Rgb(84, 62, 88), Rgb(46, 36, 58));
    PaintTownLights(sky, random, 40, 0.25f);
    return sky;
}
