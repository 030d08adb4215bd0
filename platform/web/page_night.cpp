// The page asks whether a night is under way before its language switch reloads the page,
// which would throw the night away. It reads the answer from Module, as it reads the frames
// counted: calling into the game while its loop waits for the browser would not come back.
#include "platform/system/page_night.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, ShowNightUnderWayToPage, (int underWay), {
    Module["hoshimiNightUnderWay"] = underWay != 0;
});
// clang-format on

void KeepNightUnderWayForPage(int underWay) {
    ShowNightUnderWayToPage(underWay);
}
