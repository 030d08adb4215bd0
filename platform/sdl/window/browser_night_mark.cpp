// The page asks the game whether a night is under way before its language switch reloads
// the page, which would throw the night away.
#include <emscripten.h>

#include "platform/window.h"

namespace {

int gNightUnderWay = 0;

}  // namespace

void MarkNightUnderWay(int underWay) {
    gNightUnderWay = underWay != 0 ? 1 : 0;
}

extern "C" {

// 1 while a night is under way, else 0.
EMSCRIPTEN_KEEPALIVE int hoshimi_night_under_way() {
    return gNightUnderWay;
}
}
