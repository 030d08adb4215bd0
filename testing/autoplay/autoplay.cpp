#include "testing/autoplay/autoplay.h"

#include <cstdio>
#include <memory>
#include <set>

#include "common/night_rules.h"
#include "game/affection_level.h"
#include "game/scene_game.h"
#include "platform/platform.h"
#include "screens/result.h"
#include "screens/title.h"
#include "shell/frame_step.h"
#include "shell/scene_cycle.h"
#include "testing/autoplay/pushed_keys.h"
#include "testing/probes/bench_probes.h"

namespace {

// A night of any plan is over well before sunrise; twice the night is a fault.
constexpr long kLongestCycleFrames = 2 * kNightFrames + 1000;
constexpr int kQuickNightFrames = 30;

// The replies that raise her affection in each conversation; left is held all the while to
// walk towards her, so conversation 2 is answered by the left arrow alone.
constexpr int kWinningReplyKeys[] = {kKeyUp, kKeyLeft, kKeyUp, kKeyDown, kKeyUp, kKeyUp};

int ConversationAt(int frameCount) {
    for (int c = 0; c < kConversationCount; ++c) {
        const int start = kConversationStarts[c];
        if (frameCount >= start && frameCount <= start + kConversationEnds) {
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
    if (!StartPlatform()) {
        return -1;
    }
    SetFramePacing(0);

    PushedKeys keys;
    options.beforeCycle(1);
    std::unique_ptr<Scene> current = std::make_unique<Title>();
    long cycleFrames = 0;
    // The cycle's own switch, told around it when an ending gives way to the next title.
    const SceneSwitch switchScene = [&](std::unique_ptr<Scene> finished) {
        const bool endingLeft = dynamic_cast<Result*>(finished.get()) != nullptr;
        if (endingLeft) {
            options.beforeCycle(result.cyclesPlayed + 2);
        }
        std::unique_ptr<Scene> next = ReplaceFinishedScene(std::move(finished));
        if (dynamic_cast<Result*>(next.get()) != nullptr) {
            ++(AffectionLevel >= kGoodEndingLevel ? result.goodEndings : result.badEndings);
        }
        if (endingLeft) {
            ++result.cyclesPlayed;
            cycleFrames = 0;
            options.afterCycle(result.cyclesPlayed);
        }
        return next;
    };
    // The game's own pass, with the player's keys pushed between frames.
    while (RunFrame(current, switchScene)) {
        ++result.frames;
        options.afterFrame();

        if (auto* night = dynamic_cast<Scene_Game*>(current.get());
            night != nullptr && options.quickNights && night->frameCount >= kQuickNightFrames) {
            night->boy.x = kBoyStrayX;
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
