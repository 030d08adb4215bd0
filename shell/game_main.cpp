/*
 * Starts the platform, runs scenes from Title on until a pass returns false, then shuts down.
 */
#include "shell/game_main.h"

#include <memory>

#include "platform/window.h"
#include "screens/title.h"
#include "shell/frame_step.h"

int RunGame() {
    if (!StartPlatform()) {
        return -1;
    }
    std::unique_ptr<Scene> current = std::make_unique<Title>();
    while (RunFrame(current)) {
    }
    // Destroys the last scene while the platform is still running; its destructor must not run
    // after ShutdownPlatform.
    current.reset();

    ShutdownPlatform();
    return 0;
}
