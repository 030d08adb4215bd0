// The renderer choice on POSIX systems: a GPU shows itself as a device node.
#include "platform/system/renderer_choice.h"

#include "platform/posix/gpu_devices.h"

namespace {

// Where the kernel puts the nodes a GL driver opens to reach a GPU.
constexpr const char* kGpuDeviceFolder = "/dev/dri";

}  // namespace

// Without a GPU, GL is drawn on the CPU (llvmpipe): loading it adds a third of a second to
// the start, and each frame costs several times what SDL's software renderer spends
// drawing straight into X's framebuffer.
bool PreferSoftwareRenderer() {
    return !FolderHasGpuDevice(kGpuDeviceFolder);
}
