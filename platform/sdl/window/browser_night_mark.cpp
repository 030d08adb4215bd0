// A page asks whether a night is under way; the layer passes on what the scenes tell it.
#include "platform/night_mark.h"
#include "platform/system/page_night.h"

void MarkNightUnderWay(int underWay) {
    KeepNightUnderWayForPage(underWay);
}
