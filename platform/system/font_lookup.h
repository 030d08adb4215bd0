// Finding the font file for a face name the game asks for.
#pragma once

#include <string>

struct FontFile {
    std::string path;
    int faceIndex = 0;
    std::string family;
    // The weight the font itself declares, 100 (thin) to 900 (black); 0 when unknown.
    int weight = 0;
};

// The installed font nearest to a face name (UTF-8) at a weight of 100..900, covering kana
// when any font does; reports a replaced face once. An empty path means no font at all.
FontFile FindFontFile(const std::string& utf8Face, int weight);
