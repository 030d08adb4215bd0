// The picture's size by the game's own rule, built on its own into page/fit.wasm: the page
// sizes its poster and the canvas with it from its first moment, long before hoshimi.wasm
// has arrived, and both take the box the game's first frame is shown in.
#include <emscripten.h>

#include "common/screen_size.h"
#include "platform/present_layout.h"

extern "C" {

// The width, height and smoothness (1 where scaled smoothly rather than in whole steps) of
// the picture in a room of `roomWidth` x `roomHeight` device pixels, as three ints at the
// address returned; zero sizes for a room of no size. `filled` is 1 for a touch screen's
// layout.
EMSCRIPTEN_KEEPALIVE const int* hoshimi_fit(int roomWidth, int roomHeight, int filled) {
    static int fitted[3];
    const PresentLayout layout =
        filled != 0 ? ComputeFilledLayout(kScreenWidth, kScreenHeight, roomWidth, roomHeight)
                    : ComputePresentLayout(kScreenWidth, kScreenHeight, roomWidth, roomHeight);
    fitted[0] = layout.width;
    fitted[1] = layout.height;
    fitted[2] = layout.smooth ? 1 : 0;
    return fitted;
}
}
