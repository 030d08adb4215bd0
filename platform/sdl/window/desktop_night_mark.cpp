// A desktop window offers nothing that would end a night unasked: nothing to keep.
#include "platform/window.h"

void MarkNightUnderWay(int) {}
