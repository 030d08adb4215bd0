// Whether this machine draws faster with SDL's software renderer than with its GPU driver.
#pragma once

// True where an accelerated renderer would be drawn on the CPU anyway.
bool PreferSoftwareRenderer();
