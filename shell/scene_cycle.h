// The fixed order of scenes: Title, then the night, then the ending, then Title again;
// between Title and the night, the wait for the night's files where they are still coming.
#pragma once

#include <memory>

#include "common/scene.h"

// Destroys the finished scene, then builds the one that follows it, so two scenes
// (and their assets) never exist at once.
std::unique_ptr<Scene> ReplaceFinishedScene(std::unique_ptr<Scene> finished);
