// The desktop icon: the two small figures under a starry sky.
#pragma once

#include "tools/asset_generator/canvas.h"

Canvas PaintIcon();
