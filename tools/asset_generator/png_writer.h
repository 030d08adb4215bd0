// Writes a canvas as an 8-bit RGBA PNG.
#pragma once

#include <string>

#include "tools/asset_generator/canvas.h"

// Colour is dithered with a fixed 4x4 pattern so that gentle sky gradients do not
// band; colours that are already whole 8-bit values come out exactly. False on failure.
bool WritePng(const Canvas& canvas, const std::string& path);
