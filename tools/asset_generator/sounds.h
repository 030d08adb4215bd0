// Synthesises every music track and sound effect into the data folder.
#pragma once

#include <string>

// True when every file was written.
bool WriteAllSounds(const std::string& dataDir);
