// A desktop reads every file from its disk: they are always here.
#include "platform/night_files.h"

int NightFilesArrivedPercent() {
    return 100;
}

int TitlePagesArrivedPercent() {
    return 100;
}
