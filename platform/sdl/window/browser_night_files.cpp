// The page fetches the instructions' and the night's files while the title shows; the
// layer passes on how much of them it has.
#include "platform/night_files.h"
#include "platform/system/page_night.h"

int NightFilesArrivedPercent() {
    return NightFilesOnPagePercent();
}

int TitlePagesArrivedPercent() {
    return TitlePagesOnPagePercent();
}
