// What the page asks of the game about the picture: its size in the room the page has for
// it, fitted by the rule the desktop window follows, or as large as fits beside a touch
// screen's controls.
#include <emscripten.h>

#include <string>

#include "common/screen_size.h"
#include "platform/present_layout.h"

extern "C" {

// "width height smooth" in device pixels, smooth 1 where the picture is scaled smoothly
// rather than in whole steps; "0 0 0" for a room of no size. `filled` is 1 for a touch
// screen's layout.
EMSCRIPTEN_KEEPALIVE const char* hoshimi_fit_picture(int roomWidth, int roomHeight, int filled) {
    static std::string fitted;
    const PresentLayout layout =
        filled != 0 ? ComputeFilledLayout(kScreenWidth, kScreenHeight, roomWidth, roomHeight)
                    : ComputePresentLayout(kScreenWidth, kScreenHeight, roomWidth, roomHeight);
    fitted = std::to_string(layout.width) + " " + std::to_string(layout.height) + " " +
             (layout.smooth ? "1" : "0");
    return fitted.c_str();
}
}
