// The data folder on POSIX systems: the launcher and scripts/play start the game in it.
#include "platform/system/data_folder.h"

void EnterDataFolder() {}
