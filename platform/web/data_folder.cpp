// The data folder in a browser: the page's data file is unpacked at the root of the file
// system, which is the working folder, so "./Graph/..." is found as it is.
#include "platform/system/data_folder.h"

void EnterDataFolder() {}
