// Key scripts of whole nights, from the title through the night and its ending, shared by
// the tests that play a night end to end.
#pragma once

#include "testing/recording/recording_platform.h"

// Enter held from the start finishes the title in frame 183; the night's frame f is then
// drawn in frame 184 + f for as long as no Enter moves the night forward.
inline constexpr int kNightBegins = 184;

// A night of sensible, cool and sensible replies, then silence: 2 + 1 + 1 + 1 + 1 is 6,
// and from then on she comes closer while he walks left; they meet at frame 5529. Enter
// then leaves the ending, and the script runs out before the new title's third page.
recording::KeyScript GoodNight();
// No key all night: the sun rises on them at frame 7200.
recording::KeyScript BadNight();
// Every conversation answered with this reply (0 to 3), its arrow held through each
// choice, and no step walked: the sun rises, and Enter leaves the ending.
recording::KeyScript NightOfReply(int reply);
