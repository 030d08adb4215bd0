// The desktop icon: the two small figures under a starry sky.
#pragma once

#include "tools/asset_generator/canvas.h"

// 256 by 256.
Canvas PaintIcon();
// The same at 64 by 64, for menus and task bars.
Canvas PaintSmallIcon();
