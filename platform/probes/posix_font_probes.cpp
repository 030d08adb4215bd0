// Probes of the fontconfig lookup.
#include <fontconfig/fontconfig.h>

#include "platform/posix/font_lookups.h"
#include "platform/probes/testing_probes.h"

void ForgetFontLookups() {
    foundFonts.clear();
    FcFini();
}
