// Where the game finds its pictures and sounds: paths are relative to the working folder.
#pragma once

// Makes the data folder the working folder where this system's players would not start
// the game from it themselves; does nothing elsewhere.
void EnterDataFolder();
