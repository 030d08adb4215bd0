// Whether a screen reader runs on Windows: screen readers (Narrator, NVDA, JAWS) set the
// system's screen reader flag while they run.
#include "platform/system/screen_reader.h"

#include <windows.h>

bool ScreenReaderRunning() {
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) != 0 && running != FALSE;
}
