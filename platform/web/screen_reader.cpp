// A page cannot ask whether a screen reader runs; it reads the live region all the same,
// and the page's own switch turns narration on.
#include "platform/system/screen_reader.h"

bool ScreenReaderRunning() {
    return false;
}
