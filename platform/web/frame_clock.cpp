// The page's animation frames, as the browser's frame pacing waits for them. The game stays
// a blocking loop (the build is made with ASYNCIFY): a wait here unwinds it, lets the browser
// run, and winds it back when the wait is over.
#include "platform/system/frame_clock.h"

#include <emscripten.h>

// Frames that come early are let pass here, in JavaScript, rather than by unwinding the game
// for each of them.
// clang-format off
EM_ASYNC_JS(double, AnimationFrameAtOrAfter, (double due, double lastTime), {
    return await new Promise((resolve) => {
        if (document.hidden) {
            resolve(-1);
            return;
        }
        let request = 0;
        const finish = (time) => {
            document.removeEventListener("visibilitychange", onVisibility);
            cancelAnimationFrame(request);
            resolve(time);
        };
        const onVisibility = () => {
            if (document.hidden) {
                finish(-1);
            }
        };
        let previous = lastTime;
        const onFrame = (time) => {
            if (time >= due || time <= previous) {
                finish(time);
            } else {
                previous = time;
                request = requestAnimationFrame(onFrame);
            }
        };
        document.addEventListener("visibilitychange", onVisibility);
        request = requestAnimationFrame(onFrame);
    });
});

EM_JS(int, DocumentIsHidden, (), { return document.hidden ? 1 : 0; });

EM_JS(void, AddGameFrameToPageCount, (), {
    Module["hoshimiGameFrames"] = (Module["hoshimiGameFrames"] || 0) + 1;
});

// Called in the same turn as the frame is drawn, so that the browser never shows the
// canvas empty, nor the poster over the picture for longer than that turn.
EM_JS(void, TellPageOfFirstFrame, (), {
    Module["hoshimiFirstFrameShown"] = true;
    if (typeof Module["hoshimiFirstFrame"] == "function") {
        Module["hoshimiFirstFrame"]();
    }
});
// clang-format on

double WaitForAnimationFrame(double due, double lastTime) {
    return AnimationFrameAtOrAfter(due, lastTime);
}

bool PageIsHidden() {
    return DocumentIsHidden() != 0;
}

void CountGameFrame() {
    AddGameFrameToPageCount();
}

void ShowFirstFrameOnPage() {
    TellPageOfFirstFrame();
}

void YieldToPage(int milliseconds) {
    emscripten_sleep(milliseconds);
}
