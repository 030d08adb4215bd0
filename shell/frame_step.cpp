#include "shell/frame_step.h"

#include "platform/input.h"
#include "platform/window.h"

bool StartPlatform() {
    ChangeWindowMode(1);
    SetScreenMode(640, 480, 32, 60);
    if (InitializePlatform() == -1) {
        return false;
    }
    SetDrawTarget(kBackScreen);
    return true;
}

bool RunFrame(std::unique_ptr<Scene>& current, const SceneSwitch& switchScene) {
    if (ProcessWindowMessages() == -1) {
        return false;
    }
    // Escape comes before Update so that no scene code runs in the frame it ends.
    if (IsKeyDown(kKeyEscape) != 0) {
        return false;
    }
    if (current->Update() != 0) {
        current = switchScene(std::move(current));
    }
    // A scene built just now is drawn before its first Update, in this same frame.
    ShowFrame(*current);
    return true;
}

int RunSceneFrame(Scene& scene) {
    const int finished = scene.Update();
    ShowFrame(scene);
    return finished;
}

void ShowFrame(Scene& scene) {
    ClearScreen();
    scene.Draw();
    PresentScreen();
}
