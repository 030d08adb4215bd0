// Frame pacing in a browser. The frame loop stays a blocking loop (the build is made with
// ASYNCIFY), and presenting hands control back to the browser until the next animation
// frame that falls due at 60 per second: on a 120 or 144 Hz display the frames between are
// let pass, and where animation frames come less often, the game frames due meanwhile run
// in one of them, so the game keeps 60 steps a second at any refresh rate, and whether or
// not the browser rounds its times (animation_frame_schedule.h).
#include <SDL.h>

#include "platform/animation_frame_schedule.h"
#include "platform/sdl/pacing/frame_pacing.h"
#include "platform/system/frame_clock.h"

FramePacingState gFramePacing;
// Animation frames pace the page whatever the display, so nothing asks about it.
DisplayFacts gDisplayFacts{};

namespace {

// How often a hidden page looks whether it is shown again.
constexpr int kHiddenPollMilliseconds = 250;

AnimationFrameSchedule schedule;
// A page starts the game once.
bool firstFrameShown = false;

void SleepWhileHidden() {
    YieldToPage(kHiddenPollMilliseconds);
}

void WaitForDueFrame() {
    if (schedule.NextFrameAlreadyDue()) {
        schedule.RunNextFrameNow();
        return;
    }
    for (;;) {
        const double time = WaitForAnimationFrame(schedule.WakeTime(), schedule.LastGivenTime());
        if (time < 0) {
            HoldStill<PageIsHidden, SleepWhileHidden>();
            continue;
        }
        if (schedule.TakeAnimationFrame(time)) {
            return;
        }
    }
}

}  // namespace

// The browser shows the canvas at its own vertical blank; SDL's swap interval has no say.
void ApplyVsync() {}

void ChooseFramePacing() {
    // SDL would otherwise hand the browser its turn by itself, from deep in its drivers'
    // function pointers, which the build's unwinding does not pass through; the game's own
    // waits here give the browser every turn it needs.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    gFramePacing.method = PacingMethod::kVsync;
    RestartFramePacing();
}

void RestartFramePacing() {
    schedule.Restart();
}

bool FrameWillBeShown() {
    return !(gFramePacing.enabled && schedule.NextFrameAlreadyDue());
}

void WaitBeforePresent() {}

void WaitAfterPresent() {
    // The frame just presented is on the canvas, unless it was one of those let pass.
    if (!firstFrameShown && FrameWillBeShown()) {
        firstFrameShown = true;
        ShowFirstFrameOnPage();
    }
    CountGameFrame();
    if (gFramePacing.enabled) {
        WaitForDueFrame();
    } else {
        // Unpaced frames still give the browser a turn, or the page would freeze.
        YieldToPage(0);
    }
}

void TakeTurnsWhileStarting() {
    if (!firstFrameShown) {
        YieldToPage(0);
    }
}

// Animation frames follow whichever display shows the page, so a move changes nothing.
void NoteDisplayChange() {}
void ReviewFramePacing() {}
void ForgetPacingDisplay() {}

// SDL's own wait would spin without a turn for the browser, which alone brings events.
bool WaitForEvent(SDL_Event* event, int milliseconds) {
    if (SDL_PollEvent(event) != 0) {
        return true;
    }
    YieldToPage(milliseconds);
    return SDL_PollEvent(event) != 0;
}
