/*
 * Scans a folder's entry names for the prefixes renderD or card and stops at the first match; a
 * folder that cannot be opened counts as having none.
 */
#include "platform/posix/gpu_devices.h"

#include <dirent.h>

#include <cstring>

bool FolderHasGpuDevice(const char* folder) {
    DIR* devices = opendir(folder);
    if (devices == nullptr) {
        return false;
    }
    bool found = false;
    while (const dirent* entry = readdir(devices)) {
        if (std::strncmp(entry->d_name, "renderD", 7) == 0 ||
            std::strncmp(entry->d_name, "card", 4) == 0) {
            found = true;
            break;
        }
    }
    closedir(devices);
    return found;
}
