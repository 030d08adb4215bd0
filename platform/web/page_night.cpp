// The page asks the game whether a night is under way before its language switch reloads
// the page.
#include "platform/system/page_night.h"

#include <emscripten.h>

namespace {

int nightUnderWay = 0;

}  // namespace

void KeepNightUnderWayForPage(int underWay) {
    nightUnderWay = underWay != 0 ? 1 : 0;
}

extern "C" {

// 1 while a night is under way, else 0.
EMSCRIPTEN_KEEPALIVE int hoshimi_night_under_way() {
    return nightUnderWay;
}
}
