// Start-up and one pass of the frame loop, written once: the game, its tests and its
// benchmarks all drive their scenes through these.
#pragma once

#include <functional>
#include <memory>

#include "common/scene.h"
#include "shell/scene_cycle.h"

// What a pass does with a scene whose Update reported it finished; it returns the scene
// that is current from then on.
using SceneSwitch = std::function<std::unique_ptr<Scene>(std::unique_ptr<Scene>)>;

// Chooses a 640x480 window in 32-bit colour, starts the platform and sends all drawing to
// the back screen. False when the platform cannot start: nothing follows InitializePlatform
// then, and the program must end with -1 without shutting the platform down.
bool StartPlatform();

// One pass of the frame loop: window messages, Escape, Update, the switch when the scene
// finished, then clear, draw and present. False when the window has closed or Escape is
// held; no scene code has run in that pass.
bool RunFrame(std::unique_ptr<Scene>& current,
              const SceneSwitch& switchScene = ReplaceFinishedScene);

// The scene's part of a pass, for a scene driven on its own and never replaced (a test or
// a benchmark holding one scene at a chosen moment): Update, then clear, draw and present.
// Returns what Update returned.
int RunSceneFrame(Scene& scene);

// Clears the back screen, draws the scene onto it and presents it.
void ShowFrame(Scene& scene);
