// Where the back screen lands in a window of any size. Free of SDL so that its
// arithmetic can be checked on its own.
#pragma once

struct PresentLayout {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // A fractional scale is filtered smoothly; whole-number scales stay nearest.
    bool smooth = false;
};

// Whole-number scaling from 2x up keeps pixel art crisp; below that the screen is
// fitted with its aspect kept. Either way it is centred, the rest left to black bars.
// An empty layout when either size is not positive.
PresentLayout ComputePresentLayout(int screenWidth, int screenHeight, int outputWidth,
                                   int outputHeight);
// The screen as large as the output holds with its aspect kept, in whole steps or not: the
// picture beside a touch screen's controls, where every pixel of room counts. Centred;
// smooth unless it lands on a whole-number scale. Empty as above.
PresentLayout ComputeFilledLayout(int screenWidth, int screenHeight, int outputWidth,
                                  int outputHeight);
