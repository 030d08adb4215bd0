// The particle pictures of the title and ending screens.
#pragma once

#include "tools/asset_generator/canvas.h"

// 64x16: four 16x16 cells, a faint dot growing to a bright sparkle and fading.
Canvas PaintStarTwinkle();
// 512x64: eight 64x64 cells of a shooting star crossing its cell, tail and all.
Canvas PaintShootingStar();
