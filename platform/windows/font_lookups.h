// The fonts found so far, shared with the probes that make the next lookup start afresh.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/system/font_lookup.h"

// Each lookup asks the file system; the answers do not change during a run, and a
// replaced face is reported once. Keyed by face name and weight.
extern std::map<std::pair<std::string, int>, FontFile> foundFonts;
