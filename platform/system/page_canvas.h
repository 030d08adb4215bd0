// Putting the game's pixels on the page's canvas. Only a page has one
// (platform/web/page_canvas.cpp): the browser's present, which CMake picks for the browser
// alone, is all that calls it.
#pragma once

// Shows `width` x `height` pixels of four bytes, red first and opaque, on the canvas, which
// takes their size. The canvas keeps a view of them until they move or change size, so they
// must stay where they are between calls. False when the canvas has no 2D context to take
// them, as when something else drew on it through WebGL.
bool PutPixelsOnCanvas(const void* pixels, int width, int height);
