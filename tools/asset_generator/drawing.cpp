/*
 * Paints soft shapes by working out, for each pixel near a shape, how much of it the shape covers,
 * and blending the colour in by that amount. Distances are measured from pixel centres, hence the
 * 0.5 added to the coordinates in the shape painters. Those painters walk a box around the shape
 * without clipping it, leaving points off the canvas to Blend and AddLight. The last three
 * functions instead build a new canvas and leave their source unchanged.
 */
#include "tools/asset_generator/drawing.h"

#include <algorithm>
#include <cmath>

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Signed distance from (x, y) to a rounded rectangle; negative inside.
float RoundedRectDistance(float x, float y, float left, float top, float right, float bottom,
                          float radius) {
    float cx = (left + right) / 2;
    float cy = (top + bottom) / 2;
    float halfW = (right - left) / 2 - radius;
    float halfH = (bottom - top) / 2 - radius;
    float dx = std::fabs(x - cx) - halfW;
    float dy = std::fabs(y - cy) - halfH;
    float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
    float inside = std::min(std::max(dx, dy), 0.0f);
    return outside + inside - radius;
}

// Averages along the rows into temp, then along the columns back into alpha, which equals a square
// blur at far less cost. The second buffer is needed because averaging in place would mix blurred
// values into later sums. Past the border the edge pixel is repeated, so the divisor stays 2 *
// radius + 1.
void BoxBlurAlpha(std::vector<float>& alpha, int width, int height, int radius) {
    std::vector<float> temp(alpha.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                int sx = std::clamp(x + k, 0, width - 1);
                sum += alpha[y * width + sx];
            }
            temp[y * width + x] = sum / (2 * radius + 1);
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                int sy = std::clamp(y + k, 0, height - 1);
                sum += temp[sy * width + x];
            }
            alpha[y * width + x] = sum / (2 * radius + 1);
        }
    }
}

}  // namespace

void FillVerticalGradient(Canvas& canvas, const std::vector<GradientStop>& stops) {
    for (int y = 0; y < canvas.Height(); ++y) {
        float fy = static_cast<float>(y);
        // There must be at least one stop, and a single one colours the whole canvas. Rows above
        // the first stop keep its colour through the clamp, and rows below the last end up with
        // the last colour.
        Color color = stops.front().color;
        for (size_t i = 1; i < stops.size(); ++i) {
            if (fy <= stops[i].y) {
                float span = stops[i].y - stops[i - 1].y;
                // With stops at 0 and 120, row 60 gets t = 0.5. The test on span avoids a division
                // by zero when the first two stops share a y.
                float t = span > 0 ? Clamp01((fy - stops[i - 1].y) / span) : 1.0f;
                color = Mix(stops[i - 1].color, stops[i].color, t);
                break;
            }
            color = stops[i].color;
        }
        for (int x = 0; x < canvas.Width(); ++x) {
            canvas.At(x, y) = color;
        }
    }
}

void AddGlow(Canvas& canvas, float x, float y, float radius, Color light, float strength) {
    // The light falls to about 37 percent at one radius and to about 0.0001 at three, so cutting
    // it off there leaves no visible edge. The radius must be above zero.
    int reach = static_cast<int>(radius * 3) + 1;
    for (int py = static_cast<int>(y) - reach; py <= static_cast<int>(y) + reach; ++py) {
        for (int px = static_cast<int>(x) - reach; px <= static_cast<int>(x) + reach; ++px) {
            float dx = (px + 0.5f - x) / radius;
            float dy = (py + 0.5f - y) / radius;
            canvas.AddLight(px, py, light, strength * std::exp(-(dx * dx + dy * dy)));
        }
    }
}

void PaintSoftDot(Canvas& canvas, float x, float y, float radius, Color color, float opacity) {
    int reach = static_cast<int>(radius * 3) + 1;
    for (int py = static_cast<int>(y) - reach; py <= static_cast<int>(y) + reach; ++py) {
        for (int px = static_cast<int>(x) - reach; px <= static_cast<int>(x) + reach; ++px) {
            float dx = (px + 0.5f - x) / radius;
            float dy = (py + 0.5f - y) / radius;
            // Same falloff as AddGlow, but blended over the picture instead of added to its light,
            // so it can also darken.
            canvas.Blend(px, py, color, opacity * std::exp(-(dx * dx + dy * dy)));
        }
    }
}

void PaintSparkle(Canvas& canvas, float x, float y, float coreRadius, float rayLength, Color color,
                  float opacity) {
    int reach = static_cast<int>(std::max(rayLength, coreRadius * 3)) + 1;
    for (int py = static_cast<int>(y) - reach; py <= static_cast<int>(y) + reach; ++py) {
        for (int px = static_cast<int>(x) - reach; px <= static_cast<int>(x) + reach; ++px) {
            float dx = px + 0.5f - x;
            float dy = py + 0.5f - y;
            float core = std::exp(-(dx * dx + dy * dy) / (coreRadius * coreRadius));
            // Each ray is thin across and fades linearly along its length.
            float horizontal = std::exp(-dy * dy / 0.35f) * Clamp01(1 - std::fabs(dx) / rayLength);
            float vertical = std::exp(-dx * dx / 0.35f) * Clamp01(1 - std::fabs(dy) / rayLength);
            // Taking the larger ray rather than the sum avoids doubling where they cross. The
            // power of 1.6 then thins the ends: halfway along, 0.5 becomes about 0.33.
            float rays = std::max(horizontal, vertical);
            canvas.Blend(px, py, color, opacity * Clamp01(core + std::pow(rays, 1.6f)));
        }
    }
}

void PaintLine(Canvas& canvas, float x0, float y0, float x1, float y1, float width, Color color,
               float startOpacity, float endOpacity) {
    float dx = x1 - x0;
    float dy = y1 - y0;
    float lengthSquared = dx * dx + dy * dy;
    int left = static_cast<int>(std::min(x0, x1) - width - 1);
    int right = static_cast<int>(std::max(x0, x1) + width + 1);
    int top = static_cast<int>(std::min(y0, y1) - width - 1);
    int bottom = static_cast<int>(std::max(y0, y1) + width + 1);
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            float cx = px + 0.5f - x0;
            float cy = py + 0.5f - y0;
            // Finds the nearest point on the segment, 0 at the start and 1 at the end. The clamp
            // gives the line round ends, and a line of no length becomes a dot with startOpacity.
            float t = lengthSquared > 0 ? Clamp01((cx * dx + cy * dy) / lengthSquared) : 0.0f;
            float distance = std::hypot(cx - t * dx, cy - t * dy);
            float coverage = Clamp01(width / 2 + 0.5f - distance);
            float opacity = startOpacity + (endOpacity - startOpacity) * t;
            canvas.Blend(px, py, color, coverage * opacity);
        }
    }
}

void FillBelowCurve(Canvas& canvas, const std::function<float(float)>& surfaceY,
                    const std::function<Color(int, int)>& colorAt) {
    for (int x = 0; x < canvas.Width(); ++x) {
        float surface = surfaceY(x + 0.5f);
        int first = std::max(0, static_cast<int>(std::floor(surface)));
        for (int y = first; y < canvas.Height(); ++y) {
            // Only the row the surface cuts through is partly covered. A surface at 357.3 gives
            // row 357 a coverage of 0.7 and row 358 the full 1.
            float coverage = Clamp01(y + 1 - surface);
            canvas.Blend(x, y, colorAt(x, y), coverage);
        }
    }
}

void PaintRoundedRect(Canvas& canvas, float left, float top, float right, float bottom,
                      float cornerRadius, Color color) {
    for (int y = static_cast<int>(top) - 1; y <= static_cast<int>(bottom) + 1; ++y) {
        for (int x = static_cast<int>(left) - 1; x <= static_cast<int>(right) + 1; ++x) {
            float d =
                RoundedRectDistance(x + 0.5f, y + 0.5f, left, top, right, bottom, cornerRadius);
            // A pixel centred exactly on the edge is half covered, and the change from full to
            // none takes one pixel.
            canvas.Blend(x, y, color, Clamp01(0.5f - d));
        }
    }
}

void PaintRoundedFrame(Canvas& canvas, float left, float top, float right, float bottom,
                       float cornerRadius, float lineWidth, Color color) {
    for (int y = static_cast<int>(top) - 2; y <= static_cast<int>(bottom) + 2; ++y) {
        for (int x = static_cast<int>(left) - 2; x <= static_cast<int>(right) + 2; ++x) {
            float d =
                RoundedRectDistance(x + 0.5f, y + 0.5f, left, top, right, bottom, cornerRadius);
            // Using the distance without its sign centres the line on the edge, half inside and
            // half outside. The two-pixel margin of the loops is enough for lines up to 4 wide.
            canvas.Blend(x, y, color, Clamp01(lineWidth / 2 + 0.5f - std::fabs(d)));
        }
    }
}

Canvas Crop(const Canvas& source, int left, int top, int width, int height) {
    Canvas result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Parts of the rectangle that lie outside the source keep the new canvas's initial
            // pixels.
            if (source.Contains(left + x, top + y)) {
                result.At(x, y) = source.At(left + x, top + y);
            }
        }
    }
    return result;
}

Canvas ScaleUp(const Canvas& source, int factor) {
    Canvas result(source.Width() * factor, source.Height() * factor);
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            // Integer division repeats each source pixel: with a factor of 3, columns 0 to 2 all
            // read column 0.
            result.At(x, y) = source.At(x / factor, y / factor);
        }
    }
    return result;
}

Canvas BlurredShadow(const Canvas& source, int radius, Color glow) {
    int width = source.Width();
    int height = source.Height();
    std::vector<float> alpha(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            alpha[y * width + x] = source.At(x, y).a;
        }
    }
    // Three box blurs in a row come close to a gaussian and spread the alpha by up to 3 * radius.
    // The result is no larger than the source, so the source needs that much empty margin or the
    // shadow is cut off.
    for (int pass = 0; pass < 3; ++pass) {
        BoxBlurAlpha(alpha, width, height, radius);
    }
    Canvas result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The colour is the same everywhere and only the alpha carries the shape. The alpha of
            // glow scales the strength.
            result.At(x, y) = {glow.r, glow.g, glow.b, Clamp01(alpha[y * width + x] * glow.a)};
        }
    }
    return result;
}
