// Smooth value noise for clouds, the milky way and the texture of the ground.
#pragma once

#include <cstdint>

// Noise in 0..1 that varies smoothly over about one unit.
float ValueNoise(float x, float y, uint32_t seed);
// Several octaves of ValueNoise, still in 0..1.
float FractalNoise(float x, float y, int octaves, uint32_t seed);
