// Frame pacing in a browser. The frame loop stays a blocking loop (the build is made with
// ASYNCIFY), and presenting hands control back to the browser until the next animation
// frame that falls due at 60 per second: on a 120 or 144 Hz display the frames between are
// let pass, and where animation frames come less often, the game frames due meanwhile run
// in one of them, so the game keeps 60 steps a second at any refresh rate.
#include <SDL.h>

#include "platform/sdl/pacing/frame_pacing.h"
#include "platform/system/frame_clock.h"

FramePacingState gFramePacing;
// Animation frames pace the page whatever the display, so nothing asks about it.
DisplayFacts gDisplayFacts{};

namespace {

constexpr double kFrameMilliseconds = 1000.0 / 60.0;
// Animation frames come at the display's vertical blank, give or take a little; one that
// comes this much before its due time still counts, or a 60 Hz display would lose every
// other frame to jitter.
constexpr double kEarlyAllowance = 2.0;
// Where animation frames come less often than 60 a second (a 50 Hz display, a phone that
// holds them to 30 to save power), the game frames that fell due meanwhile run one after
// another in the same animation frame, and only the last is shown. Four cover 15 a second;
// a longer stall (loading a scene, a busy machine) starts counting afresh rather than
// rushing through what it missed.
constexpr int kMostFramesPerAnimationFrame = 4;
// How often a hidden page looks whether it is shown again.
constexpr int kHiddenPollMilliseconds = 250;

// Due times are counted from an origin, so rounding never accumulates.
bool scheduleStarted = false;
double origin = 0.0;
double framesSinceOrigin = 0.0;
// The animation frame the game is running in, and how many game frames it has run.
double animationFrameTime = 0.0;
int framesInAnimationFrame = 0;

double Due(double frame) {
    return origin + frame * kFrameMilliseconds;
}

void SleepWhileHidden() {
    YieldToPage(kHiddenPollMilliseconds);
}

// Whether the next game frame is due already in the animation frame at hand.
bool NextFrameAlreadyDue() {
    return gFramePacing.enabled && scheduleStarted &&
           framesInAnimationFrame < kMostFramesPerAnimationFrame &&
           Due(framesSinceOrigin + 1) <= animationFrameTime + kEarlyAllowance;
}

void WaitForDueFrame() {
    if (NextFrameAlreadyDue()) {
        ++framesSinceOrigin;
        ++framesInAnimationFrame;
        return;
    }
    for (;;) {
        const double due = scheduleStarted ? Due(framesSinceOrigin + 1) - kEarlyAllowance : 0.0;
        const double time = WaitForAnimationFrame(due);
        if (time < 0) {
            HoldStill<PageIsHidden, SleepWhileHidden>();
            continue;
        }
        if (!scheduleStarted ||
            time > Due(framesSinceOrigin + kMostFramesPerAnimationFrame) + kEarlyAllowance) {
            scheduleStarted = true;
            origin = time;
            framesSinceOrigin = 0;
        } else {
            ++framesSinceOrigin;
        }
        animationFrameTime = time;
        framesInAnimationFrame = 1;
        return;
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
    scheduleStarted = false;
}

bool FrameWillBeShown() {
    return !NextFrameAlreadyDue();
}

void WaitBeforePresent() {}

void WaitAfterPresent() {
    CountGameFrame();
    if (gFramePacing.enabled) {
        WaitForDueFrame();
    } else {
        // Unpaced frames still give the browser a turn, or the page would freeze.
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
