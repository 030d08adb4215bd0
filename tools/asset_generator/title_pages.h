// The title picture and the two pages of instructions drawn over it.
#pragma once

#include "tools/asset_generator/canvas.h"
#include "tools/asset_generator/text.h"

Canvas PaintTitle(TextPainter& text);
// The story and the goal.
Canvas PaintStoryPage(TextPainter& text);
// The keys, with a hint or two.
Canvas PaintControlsPage(TextPainter& text);
