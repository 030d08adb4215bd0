/*
 * Builds the game's scenes and advances them one loop pass at a time. RunFrameOf is the base on
 * which settling and the paging of the title rest. The instruction page is reached by playing the
 * title with a pushed key; the other scenes come back freshly built.
 */
#include "bench/frame/scene_driver.h"

#include "bench/frame/clocks.h"
#include "common/night_rules.h"
#include "game/affection_level.h"
#include "game/scene_game.h"
#include "platform/platform.h"
#include "screens/result.h"
#include "screens/title.h"
#include "shell/frame_step.h"
#include "testing/autoplay/pushed_keys.h"
#include "testing/probes/bench_probes.h"

namespace {

constexpr int kSettleFrames = 20;
constexpr double kSettleSeconds = 0.3;
// A clip decodes at least a tenth of a second per frame; a minute of music takes 600.
constexpr int kLongestSettleFrames = 3000;
// The title pages on Enter once 60 updates have passed; 70 leaves a margin either side.
constexpr int kEnterHeldFrames = 70;

}  // namespace

bool RunFrameOf(std::unique_ptr<Scene>& scene) {
    bool finished = false;
    // The callback is asked for a successor when the scene finishes; handing back the same scene
    // keeps it current, and the flag remembers the request.
    const bool loopGoesOn = RunFrame(scene, [&finished](std::unique_ptr<Scene> same) {
        finished = true;
        return same;
    });
    return loopGoesOn && !finished;
}

void Settle(std::unique_ptr<Scene>& scene) {
    const double until = MonotonicSeconds() + kSettleSeconds;
    // Goes on until 20 frames have run, 0.3 s have passed and no clip is decoding. The cap of 3000
    // frames bounds only the wait for decoding.
    for (int frame = 0; frame < kSettleFrames || MonotonicSeconds() < until ||
                        (SoundClipsStillDecoding() > 0 && frame < kLongestSettleFrames);
         ++frame) {
        RunFrameOf(scene);
    }
}

std::unique_ptr<Scene> BuildTitle() {
    return std::make_unique<Title>();
}

std::unique_ptr<Scene> BuildInstructionPage() {
    auto title = BuildTitle();
    PushedKeys keys;
    keys.Hold({kKeyEnter});
    for (int frame = 0; frame < kEnterHeldFrames; ++frame) {
        RunFrameOf(title);
    }
    keys.ReleaseAll();
    RunFrameOf(title);
    return title;
}

std::unique_ptr<Scene> BuildNight() {
    return std::make_unique<Scene_Game>();
}

std::unique_ptr<Scene> BuildGoodEnding() {
    // The level is a global that keeps this value afterwards; it is set first so that it is in
    // place when Result is built.
    AffectionLevel = kGoodEndingLevel;
    return std::make_unique<Result>();
}

void PlaceNight(Scene& night, int frame) {
    // The cast is unchecked, so night must be a Scene_Game, as BuildNight returns.
    static_cast<Scene_Game&>(night).frameCount = frame;
}
