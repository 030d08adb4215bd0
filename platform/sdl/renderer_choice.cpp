#include <dirent.h>

#include <cstring>

#include "platform/sdl/sdl_internal.h"
#include "platform/sdl/sdl_testing.h"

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
// drawing straight into X's framebuffer. A driver asked for by name always wins.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && !FolderHasGpuDevice(kGpuDeviceFolder)) {
        // Otherwise SDL would still open a GL context to decide how to show the window.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Renderer* renderer = SDL_CreateRenderer(
                window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE)) {
            return renderer;
        }
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
        // The last resort, for a GPU that will not take a context.
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    return renderer;
}
