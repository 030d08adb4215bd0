#include "shell/game_main.h"

#include <memory>

#include "platform/platform.h"
#include "screens/title.h"
#include "shell/scene_cycle.h"

int RunGame() {
    ChangeWindowMode(1);
    SetScreenMode(640, 480, 32, 60);
    if (InitializePlatform() == -1) {
        return -1;
    }
    SetDrawTarget(kBackScreen);

    std::unique_ptr<Scene> current = std::make_unique<Title>();
    while (ProcessWindowMessages() != -1) {
        // Escape comes before Update so that no scene code runs in the frame it ends.
        if (IsKeyDown(kKeyEscape) != 0) {
            break;
        }
        if (current->Update() != 0) {
            current = ReplaceFinishedScene(std::move(current));
        }
        // A scene built just now is drawn before its first Update, in this same frame.
        ClearScreen();
        current->Draw();
        PresentScreen();
    }
    current.reset();

    ShutdownPlatform();
    return 0;
}
