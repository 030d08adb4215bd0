#include "bench/frame/scene_driver.h"

#include "bench/frame/clocks.h"
#include "bench/soak/pushed_keys.h"
#include "game/affection_level.h"
#include "game/scene_game.h"
#include "platform/platform.h"
#include "platform/probes/bench_probes.h"
#include "screens/result.h"
#include "screens/title.h"

namespace {

constexpr int kSettleFrames = 20;
constexpr double kSettleSeconds = 0.3;
// A clip decodes at least a tenth of a second per frame; a minute of music takes 600.
constexpr int kLongestSettleFrames = 3000;
// The title pages on Enter once 60 updates have passed; 70 leaves a margin either side.
constexpr int kEnterHeldFrames = 70;
constexpr int kGoodEndingLevel = 5;

}  // namespace

bool RunFrame(Scene& scene) {
    ProcessWindowMessages();
    IsKeyDown(kKeyEscape);
    const bool goesOn = scene.Update() == 0;
    ClearScreen();
    scene.Draw();
    PresentScreen();
    return goesOn;
}

void Settle(Scene& scene) {
    const double until = MonotonicSeconds() + kSettleSeconds;
    for (int frame = 0; frame < kSettleFrames || MonotonicSeconds() < until ||
                        (SoundClipsStillDecoding() > 0 && frame < kLongestSettleFrames);
         ++frame) {
        RunFrame(scene);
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
        RunFrame(*title);
    }
    keys.ReleaseAll();
    RunFrame(*title);
    return title;
}

std::unique_ptr<Scene> BuildNight() {
    return std::make_unique<Scene_Game>();
}

std::unique_ptr<Scene> BuildGoodEnding() {
    AffectionLevel = kGoodEndingLevel;
    return std::make_unique<Result>();
}

void PlaceNight(Scene& night, int frame) {
    static_cast<Scene_Game&>(night).frameCount = frame;
}
