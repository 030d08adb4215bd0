// A desktop reads every file from its disk: the night's are always here.
#include "platform/night_files.h"

int NightFilesArrivedPercent() {
    return 100;
}
