// Probes of the Windows font lookup.
#include "platform/probes/testing_probes.h"
#include "platform/windows/font_lookups.h"

void ForgetFontLookups() {
    foundFonts.clear();
}
