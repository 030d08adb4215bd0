#include "bench/soak/autoplay.h"

#include <cstdio>
#include <memory>
#include <set>

#include "bench/soak/pushed_keys.h"
#include "game/affection_level.h"
#include "game/scene_game.h"
#include "platform/platform.h"
#include "platform/probes/bench_probes.h"
#include "screens/result.h"
#include "screens/title.h"
#include "shell/scene_cycle.h"

namespace {

constexpr int kConversationStarts[] = {60, 1200, 2400, 3600, 4800, 6000};
constexpr int kConversationLength = 540;
// A night of any plan is over well before sunrise; twice the night is a fault.
constexpr long kLongestCycleFrames = 2 * 7200 + 1000;
constexpr int kQuickNightFrames = 30;
constexpr float kStrayX = 430.0f;

// The replies that raise her affection in each conversation; left is held all the while to
// walk towards her, so conversation 2 is answered by the left arrow alone.
constexpr int kWinningReplyKeys[] = {kKeyUp, kKeyLeft, kKeyUp, kKeyDown, kKeyUp, kKeyUp};

int ConversationAt(int frameCount) {
    for (int c = 0; c < 6; ++c) {
        const int start = kConversationStarts[c];
        if (frameCount >= start && frameCount <= start + kConversationLength) {
            return c;
        }
    }
    return -1;
}

// Enter is held throughout: it pages the title, confirms every reply on the first frame
// of its choice and leaves the ending as soon as the ending allows.
std::set<int> KeysFor(const Scene& scene, bool winHer) {
    const auto* night = dynamic_cast<const Scene_Game*>(&scene);
    if (night == nullptr) {
        return {kKeyEnter};
    }
    if (!winHer) {
        // Straight to the right until he has wandered too far.
        return {kKeyEnter, kKeyRight};
    }
    std::set<int> keys{kKeyEnter, kKeyLeft};
    if (const int c = ConversationAt(night->frameCount); c >= 0) {
        keys.insert(kWinningReplyKeys[c]);
    }
    return keys;
}

}  // namespace

int PlayCycles(const AutoplayOptions& options, AutoplayResult& result) {
    ChangeWindowMode(1);
    SetScreenMode(640, 480, 32, 60);
    if (InitializePlatform() == -1) {
        return -1;
    }
    SetFramePacing(0);
    SetDrawTarget(kBackScreen);

    PushedKeys keys;
    options.beforeCycle(1);
    std::unique_ptr<Scene> current = std::make_unique<Title>();
    long cycleFrames = 0;
    // The same steps as the game's own loop, with the player's keys pushed between frames.
    while (ProcessWindowMessages() != -1) {
        if (IsKeyDown(kKeyEscape) != 0) {
            break;
        }
        if (current->Update() != 0) {
            const bool endingLeft = dynamic_cast<Result*>(current.get()) != nullptr;
            if (endingLeft) {
                options.beforeCycle(result.cyclesPlayed + 2);
            }
            current = ReplaceFinishedScene(std::move(current));
            if (dynamic_cast<Result*>(current.get()) != nullptr) {
                ++(AffectionLevel >= 5 ? result.goodEndings : result.badEndings);
            }
            if (endingLeft) {
                ++result.cyclesPlayed;
                cycleFrames = 0;
                options.afterCycle(result.cyclesPlayed);
            }
        }
        ClearScreen();
        current->Draw();
        PresentScreen();
        ++result.frames;

        if (auto* night = dynamic_cast<Scene_Game*>(current.get());
            night != nullptr && options.quickNights && night->frameCount >= kQuickNightFrames) {
            night->boy.x = kStrayX;
        }
        if (result.cyclesPlayed >= options.cycles) {
            keys.Hold({kKeyEscape});
        } else if (++cycleFrames > kLongestCycleFrames) {
            std::fprintf(stderr, "autoplay: cycle %d never ended\n", result.cyclesPlayed + 1);
            break;
        } else {
            keys.Hold(KeysFor(*current, result.cyclesPlayed % 2 == 0));
        }
    }
    current.reset();
    keys.ReleaseAll();
    ShutdownPlatform();
    return 0;
}
