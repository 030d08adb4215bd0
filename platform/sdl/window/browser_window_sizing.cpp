// The canvas of a page keeps the picture's own 640x480 pixels, whatever the room the page
// gives it: the page scales it with CSS, which the browser does off the main thread, where
// drawing it at the screen's pixels would scale every pixel in software each frame.
#include "platform/sdl/screen.h"
#include "platform/sdl/window/window_internal.h"

// Neither resizable (SDL would size the canvas to its room) nor high-DPI (SDL would
// multiply it by the device's pixel ratio).
Uint32 WindowSizingFlags() {
    return 0;
}

void ChooseWindowSize(int& width, int& height) {
    width = gScreen.width;
    height = gScreen.height;
}
