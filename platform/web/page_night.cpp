// The page asks whether a night is under way before its language switch reloads the page,
// which would throw the night away; the game asks the page how much of the night's files
// has come. Each reads the other's answer from Module, as the page reads the frames counted:
// calling into the game while its loop waits for the browser would not come back.
#include "platform/system/page_night.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, ShowNightUnderWayToPage, (int underWay), {
    Module["hoshimiNightUnderWay"] = underWay != 0;
});
// The page's figure while it fetches the night's files (page/night_files.js).
EM_JS(int, ReadNightFilesPercent, (), {
    const percent = Module["hoshimiNightFilesPercent"];
    return typeof percent == "number" ? percent : 100;
});
// The page's figure while it fetches the instructions' pictures (page/title_files.js).
EM_JS(int, ReadTitlePagesPercent, (), {
    const percent = Module["hoshimiTitlePagesPercent"];
    return typeof percent == "number" ? percent : 100;
});
// clang-format on

void KeepNightUnderWayForPage(int underWay) {
    ShowNightUnderWayToPage(underWay);
}

int NightFilesOnPagePercent() {
    return ReadNightFilesPercent();
}

int TitlePagesOnPagePercent() {
    return ReadTitlePagesPercent();
}
