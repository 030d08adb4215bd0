// The renderer choice on POSIX systems: a GPU shows itself as a device node.
#include "platform/system/renderer_choice.h"

#include <dirent.h>

#include <cstring>

#include "platform/posix/gpu_devices.h"

namespace {

// Where the kernel puts the nodes a GL driver opens to reach a GPU.
constexpr const char* kGpuDeviceFolder = "/dev/dri";

}  // namespace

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

// Without a GPU, GL is drawn on the CPU (llvmpipe): loading it adds a third of a second to
// the start, and each frame costs several times what SDL's software renderer spends
// drawing straight into X's framebuffer.
bool PreferSoftwareRenderer() {
    return !FolderHasGpuDevice(kGpuDeviceFolder);
}
