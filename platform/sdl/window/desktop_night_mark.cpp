// A desktop window offers nothing that would end a night unasked: nothing to keep.
#include "platform/night_mark.h"

void MarkNightUnderWay(int) {}
