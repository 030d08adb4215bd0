/*
 * Turns a position and a seed into repeatable noise without storing any table. Whole-number grid
 * points get hashed values, ValueNoise blends the four around a position, and FractalNoise stacks
 * finer and fainter layers of that.
 */
#include "tools/asset_generator/noise.h"

#include <cmath>

namespace {

// Unsigned arithmetic wraps, so negative coordinates hash as well. The 24 bits kept fit a float
// exactly, which gives 0 to 1 with both ends included.
float LatticeValue(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

float ValueNoise(float x, float y, uint32_t seed) {
    // Floor, not a plain cast, keeps the fraction in 0..1 below zero: -0.5 lies halfway between -1
    // and 0.
    int x0 = static_cast<int>(std::floor(x));
    int y0 = static_cast<int>(std::floor(y));
    float tx = Smooth(x - x0);
    float ty = Smooth(y - y0);
    float top = LatticeValue(x0, y0, seed) * (1 - tx) + LatticeValue(x0 + 1, y0, seed) * tx;
    float bottom =
        LatticeValue(x0, y0 + 1, seed) * (1 - tx) + LatticeValue(x0 + 1, y0 + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

// Needs at least one octave, since the sum is divided by the total weight. Three octaves weigh 1 +
// 0.5 + 0.25 = 1.75.
float FractalNoise(float x, float y, int octaves, uint32_t seed) {
    float sum = 0;
    float weight = 1;
    float total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += ValueNoise(x, y, seed + octave * 101u) * weight;
        total += weight;
        weight *= 0.5f;
        x *= 2.03f;
        y *= 2.03f;
    }
    return sum / total;
}
