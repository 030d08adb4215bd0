/*
 * Converts and mixes colours and paints them onto a canvas pixel by pixel. Paste goes through
 * Blend, so parts of a source outside the target are dropped, while AddLight sets no upper limit
 * and channels can pass 1.
 */
#include "tools/asset_generator/canvas.h"

#include <algorithm>

Color Rgb(int red, int green, int blue, float alpha) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha};
}

// A t outside 0 to 1 is not clamped and extrapolates.
Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Canvas::Canvas(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Canvas::Blend(int x, int y, Color color, float coverage) {
    if (!Contains(x, y)) {
        return;
    }
    float alpha = std::clamp(color.a * coverage, 0.0f, 1.0f);
    // Leaving here also keeps outAlpha above zero for the divisions below.
    if (alpha <= 0) {
        return;
    }
    Color& under = At(x, y);
    float outAlpha = alpha + under.a * (1 - alpha);
    float underWeight = under.a * (1 - alpha);
    // White at alpha 0.5 over opaque black gives (1 x 0.5 + 0 x 0.5) / 1 = 0.5.
    under.r = (color.r * alpha + under.r * underWeight) / outAlpha;
    under.g = (color.g * alpha + under.g * underWeight) / outAlpha;
    under.b = (color.b * alpha + under.b * underWeight) / outAlpha;
    under.a = outAlpha;
}

void Canvas::AddLight(int x, int y, Color light, float amount) {
    if (!Contains(x, y) || amount <= 0) {
        return;
    }
    Color& under = At(x, y);
    under.r += light.r * amount;
    under.g += light.g * amount;
    under.b += light.b * amount;
}

void Canvas::Paste(const Canvas& source, int x, int y) {
    for (int sy = 0; sy < source.Height(); ++sy) {
        for (int sx = 0; sx < source.Width(); ++sx) {
            Blend(x + sx, y + sy, source.At(sx, sy));
        }
    }
}
