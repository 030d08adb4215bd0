/*
 * Converts a canvas of float colours to 8-bit RGBA in an SDL surface and saves that as a PNG.
 * Colour gets a small offset that depends on the pixel's place in a repeating 4x4 tile, while
 * alpha is rounded plainly.
 */
#include "tools/asset_generator/png_writer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Holds each rank from 0 to 15 once. For a value of 100.25 only ranks 12 to 15 lift it past 100.5,
// so a quarter of the pixels become 101 and the rest 100.
constexpr float kBayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

uint8_t Quantize(float value, float dither) {
    float scaled = std::round(value * 255.0f + dither);
    return static_cast<uint8_t>(std::clamp(scaled, 0.0f, 255.0f));
}

}  // namespace

bool WritePng(const Canvas& canvas, const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        std::fprintf(stderr, "cannot make a surface for %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    for (int y = 0; y < canvas.Height(); ++y) {
        // Rows are found by pitch, since a surface row may be longer than width * 4 bytes.
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < canvas.Width(); ++x) {
            const Color& c = canvas.At(x, y);
            // Runs from -0.47 to 0.47, always less than half a step, so whole values survive the
            // rounding.
            float dither = (kBayer4[y % 4][x % 4] - 7.5f) / 16.0f;
            uint8_t alpha = Quantize(c.a, 0);
            // Pixels whose alpha rounds to 0 get zero colour too, so no hidden colour is stored.
            bool visible = alpha > 0;
            row[x * 4 + 0] = visible ? Quantize(c.r, dither) : 0;
            row[x * 4 + 1] = visible ? Quantize(c.g, dither) : 0;
            row[x * 4 + 2] = visible ? Quantize(c.b, dither) : 0;
            row[x * 4 + 3] = alpha;
        }
    }
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), IMG_GetError());
    }
    SDL_FreeSurface(surface);
    return saved;
}
