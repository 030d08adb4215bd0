// What the page tells the game of narration before it starts it: its switch, kept on the
// browser, or ?narration=.
#include <emscripten.h>

#include "platform/speech.h"

extern "C" {

// 1 on, 0 off, -1 as the game would choose without the player.
EMSCRIPTEN_KEEPALIVE int hoshimi_choose_narration(int on) {
    return SetNarration(on);
}
}
