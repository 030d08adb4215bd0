// Draws every picture of the game into the data folder.
#pragma once

#include <string>

// True when every file was written.
bool WriteAllPictures(const std::string& dataDir);
