/*
 * Writes out a whole night's play as the keys held in each frame, through the Keys builder. The
 * scripts share one shape: Enter held through the title, any arrows placed by the night's own
 * frames, and Enter held again near the end. Ranges include both ends, so the last one stops at
 * kLength - 1.
 */
#include "tests/game/night_scripts.h"

#include "common/night_rules.h"
#include "platform/platform.h"
#include "tests/game/recorded_calls.h"

KeyScript GoodNight() {
    constexpr int kLength = 5950;
    Keys keys(kLength);
    keys.Hold(kKeyEnter, 0, kNightBegins - 1);
    // Turns a frame of the night into an index in the script: night(180) is 184 + 180, entry 364.
    auto night = [](int frame) { return kNightBegins + frame; };
    keys.Hold(kKeyUp, night(180), night(360));
    keys.Hold(kKeyLeft, night(1320), night(1500));
    keys.Hold(kKeyUp, night(2520), night(2700));
    keys.Hold(kKeyLeft, night(4141), night(4799));
    keys.Hold(kKeyLeft, night(5341), night(5699));
    keys.Hold(kKeyEnter, night(5400), kLength - 1);
    return keys.Build();
}

KeyScript BadNight() {
    constexpr int kLength = 7600;
    return Keys(kLength)
        .Hold(kKeyEnter, 0, kNightBegins - 1)
        .Hold(kKeyEnter, kNightBegins + 6600, kLength - 1)
        .Build();
}

KeyScript NightOfReply(int reply) {
    constexpr int kReplyKeys[4] = {kKeyUp, kKeyDown, kKeyLeft, kKeyRight};
    constexpr int kLength = 7600;
    Keys keys(kLength);
    keys.Hold(kKeyEnter, 0, kNightBegins - 1);
    for (int start : kConversationStarts) {
        keys.Hold(kReplyKeys[reply], kNightBegins + start + kChoiceBegins,
                  kNightBegins + start + kReplyBegins);
    }
    keys.Hold(kKeyEnter, kNightBegins + 6600 + kConversationEnds, kLength - 1);
    return keys.Build();
}
