// The two ending pictures; the game writes its closing words over y 400-425.
#pragma once

#include "tools/asset_generator/canvas.h"

// The two of them together as the sun comes up.
Canvas PaintGoodEnding();
// The boy alone under a grey-blue dawn.
Canvas PaintBadEnding();
