// Painting helpers shared by every picture: gradients, soft light, lines and shapes.
#pragma once

#include <functional>
#include <vector>

#include "tools/asset_generator/canvas.h"

struct GradientStop {
    float y;
    Color color;
};

// Fills every row with the colour interpolated between the stops (sorted by y).
void FillVerticalGradient(Canvas& canvas, const std::vector<GradientStop>& stops);
// Adds a round, gaussian-shaped light centred at (x, y); for opaque pictures.
void AddGlow(Canvas& canvas, float x, float y, float radius, Color light, float strength);
// Paints a gaussian dot over the picture; works on transparent pictures too.
void PaintSoftDot(Canvas& canvas, float x, float y, float radius, Color color, float opacity);
// A four-pointed sparkle: a soft core with thin rays along the axes.
void PaintSparkle(Canvas& canvas, float x, float y, float coreRadius, float rayLength, Color color,
                  float opacity);
// A soft line whose opacity runs from startOpacity to endOpacity along its length.
void PaintLine(Canvas& canvas, float x0, float y0, float x1, float y1, float width, Color color,
               float startOpacity, float endOpacity);
// Fills everything below surfaceY(x), anti-aliased at the edge; colourAt picks each pixel.
void FillBelowCurve(Canvas& canvas, const std::function<float(float)>& surfaceY,
                    const std::function<Color(int, int)>& colorAt);
// A filled rectangle with rounded corners, anti-aliased.
void PaintRoundedRect(Canvas& canvas, float left, float top, float right, float bottom,
                      float cornerRadius, Color color);
// The outline of the same shape, lineWidth pixels thick.
void PaintRoundedFrame(Canvas& canvas, float left, float top, float right, float bottom,
                       float cornerRadius, float lineWidth, Color color);
// A rectangle cut out of a picture.
Canvas Crop(const Canvas& source, int left, int top, int width, int height);
// Nearest-neighbour enlargement, so pixel art keeps its crisp pixels.
Canvas ScaleUp(const Canvas& source, int factor);
// A copy whose alpha is spread by a few box blurs of the given radius, colour set to glow.
Canvas BlurredShadow(const Canvas& source, int radius, Color glow);
