// Telling the player about an asset that cannot be loaded, shared by pictures, text and audio.
#pragma once

#include <string>

// One line per path and run, so a missing file cannot flood the log every scene.
void ReportLoadFailure(const std::string& utf8Path, const char* reason);
