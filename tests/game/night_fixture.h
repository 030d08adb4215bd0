// A night built fresh on a fresh recording, started at any frame the test chooses.
#pragma once

#include <memory>

#include "common/asset_paths.h"
#include "game/scene_game.h"
#include "tests/game/recorded_calls.h"

class NightTest : public RecordedRun {
protected:
    void SetUp() override {
        RecordedRun::SetUp();
        night = std::make_unique<Scene_Game>();
    }

    // Runs frames until frameCount reaches lastFrame or the night ends; the key script
    // is indexed by frames run since the night was built.
    int RunUntil(int lastFrame) {
        while (night->frameCount < lastFrame) {
            if (RunSceneFrame(*night) != 0) {
                return 1;
            }
        }
        return 0;
    }

    // How often the sound loaded from this path was played.
    static int PlaysOf(const char* path) {
        int sound = HandleLoadedFrom(path);
        int plays = 0;
        for (const Call& call : Named(RecordingPlatform::AllCalls(), "PlaySoundClip")) {
            if (call.args[0] == sound) {
                ++plays;
            }
        }
        return plays;
    }

    std::unique_ptr<Scene_Game> night;
};
