// The arithmetic of fitting the back screen into a window of any size.
#include "platform/present_layout.h"

#include <algorithm>
#include <cstdint>

// The side with the smaller bound fills the output and the other follows from it. A 640x480 screen
// in 1000x600 compares 480000 with 384000, so height fills: 800x600 at x 100, smooth.
PresentLayout ComputeFilledLayout(int screenWidth, int screenHeight, int outputWidth,
                                  int outputHeight) {
    PresentLayout layout;
    if (screenWidth <= 0 || screenHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) {
        return layout;
    }
    // Compared as cross products so that no rounding decides which side touches.
    const std::int64_t widthBound = std::int64_t{outputWidth} * screenHeight;
    const std::int64_t heightBound = std::int64_t{outputHeight} * screenWidth;
    if (widthBound <= heightBound) {
        layout.width = outputWidth;
        // Adding half the divisor rounds to the nearest pixel instead of down.
        layout.height = static_cast<int>((widthBound + screenWidth / 2) / screenWidth);
    } else {
        layout.height = outputHeight;
        layout.width = static_cast<int>((heightBound + screenHeight / 2) / screenHeight);
    }
    // Rounding can reach 0 in a very thin output; a drawn layout keeps at least one pixel each
    // way.
    layout.width = std::max(layout.width, 1);
    layout.height = std::max(layout.height, 1);
    // Both sides must agree: a 100x480 screen at height 481 rounds to width 100, yet is not a
    // whole scale.
    const bool wholeScale = layout.width % screenWidth == 0 &&
                            layout.height == layout.width / screenWidth * screenHeight;
    layout.smooth = !wholeScale;
    layout.x = (outputWidth - layout.width) / 2;
    layout.y = (outputHeight - layout.height) / 2;
    return layout;
}

PresentLayout ComputePresentLayout(int screenWidth, int screenHeight, int outputWidth,
                                   int outputHeight) {
    if (screenWidth <= 0 || screenHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) {
        return PresentLayout{};
    }
    // Division drops the fraction and the tighter side decides: 640x480 in 1920x1000 gives min(3,
    // 2) = 2, so 1280x960 at (320, 20).
    const int wholeScale = std::min(outputWidth / screenWidth, outputHeight / screenHeight);
    // Also catches 0, when the output is smaller than the screen.
    if (wholeScale < 2) {
        return ComputeFilledLayout(screenWidth, screenHeight, outputWidth, outputHeight);
    }
    PresentLayout layout;
    layout.width = screenWidth * wholeScale;
    layout.height = screenHeight * wholeScale;
    layout.x = (outputWidth - layout.width) / 2;
    layout.y = (outputHeight - layout.height) / 2;
    return layout;
}
