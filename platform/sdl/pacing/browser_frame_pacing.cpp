// Frame pacing in a browser. The frame loop stays a blocking loop (the build is made with
// ASYNCIFY), and presenting hands control back to the browser until the next animation
// frame that falls due at 60 per second: on a 120 or 144 Hz display the frames between are
// let pass, so the game's frame counts keep their meaning at any refresh rate.
#include <emscripten.h>

#include "platform/sdl/pacing/frame_pacing.h"

FramePacingState gFramePacing;
// Animation frames pace the page whatever the display, so nothing asks about it.
DisplayFacts gDisplayFacts{};

// Resolves with the time of the first animation frame at or after `due` (the animation
// frames' own clock, in milliseconds), or with -1 as soon as the page is hidden, where
// animation frames stop coming. Frames that come early are let pass here, in JavaScript,
// rather than by unwinding the game for each of them.
// clang-format off
EM_ASYNC_JS(double, WaitForAnimationFrame, (double due), {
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
        const onFrame = (time) => {
            if (time >= due) {
                finish(time);
            } else {
                request = requestAnimationFrame(onFrame);
            }
        };
        document.addEventListener("visibilitychange", onVisibility);
        request = requestAnimationFrame(onFrame);
    });
});
// clang-format on

// clang-format off
EM_JS(int, PageIsHidden, (), { return document.hidden ? 1 : 0; });
// clang-format on

namespace {

constexpr double kFrameMilliseconds = 1000.0 / 60.0;
// Animation frames come at the display's vertical blank, give or take a little; one that
// comes this much before its due time still counts, or a 60 Hz display would lose every
// other frame to jitter.
constexpr double kEarlyAllowance = 2.0;
// How often a hidden page looks whether it is shown again.
constexpr int kHiddenPollMilliseconds = 250;

// Due times are counted from an origin, so rounding never accumulates.
bool scheduleStarted = false;
double origin = 0.0;
double framesSinceOrigin = 0.0;

double Due(double frame) {
    return origin + frame * kFrameMilliseconds;
}

bool StillHidden() {
    return PageIsHidden() != 0;
}

void SleepWhileHidden() {
    emscripten_sleep(kHiddenPollMilliseconds);
}

void WaitForDueFrame() {
    for (;;) {
        const double due = scheduleStarted ? Due(framesSinceOrigin + 1) - kEarlyAllowance : 0.0;
        const double time = WaitForAnimationFrame(due);
        if (time < 0) {
            HoldStill(StillHidden, SleepWhileHidden);
            continue;
        }
        // A frame late by less than two keeps the schedule; a longer stall (loading a
        // scene, a busy machine) starts counting afresh rather than rushing to catch up.
        if (!scheduleStarted || time > Due(framesSinceOrigin + 3)) {
            scheduleStarted = true;
            origin = time;
            framesSinceOrigin = 0;
        } else {
            ++framesSinceOrigin;
        }
        return;
    }
}

}  // namespace

// The browser shows the canvas at its own vertical blank; SDL's swap interval has no say.
void ApplyVsync() {}

void ChooseFramePacing() {
    gFramePacing.method = PacingMethod::kVsync;
    RestartFramePacing();
}

void RestartFramePacing() {
    scheduleStarted = false;
}

void WaitBeforePresent() {}

void WaitAfterPresent() {
    if (gFramePacing.enabled) {
        WaitForDueFrame();
    } else {
        // Unpaced frames still give the browser a turn, or the page would freeze.
        emscripten_sleep(0);
    }
}

// Animation frames follow whichever display shows the page, so a move changes nothing.
void NoteDisplayChange() {}
void ReviewFramePacing() {}
void ForgetPacingDisplay() {}
