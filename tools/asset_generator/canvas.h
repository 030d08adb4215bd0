// An RGBA picture in floating point, so that glows and gradients can be layered
// without the banding that 8-bit intermediate steps would leave.
#pragma once

#include <vector>

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

// A colour from 0-255 components, the way artists pick them.
Color Rgb(int red, int green, int blue, float alpha = 1.0f);
Color Mix(Color from, Color to, float t);

class Canvas {
public:
    Canvas(int width, int height, Color fill = {0, 0, 0, 0});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Color& At(int x, int y) { return pixels_[y * width_ + x]; }
    const Color& At(int x, int y) const { return pixels_[y * width_ + x]; }

    // Paints colour over the pixel at the given coverage (0..1), "over" compositing.
    void Blend(int x, int y, Color color, float coverage = 1.0f);
    // Adds light to the pixel, weighted by amount; leaves alpha alone.
    void AddLight(int x, int y, Color light, float amount);
    // Draws another canvas over this one with its top-left at (x, y).
    void Paste(const Canvas& source, int x, int y);

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
};
