// Frame pacing: vsync where the display really runs at 60 Hz, a sleeping limiter elsewhere.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/sdl/pacing/frame_pacing.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/window/window_internal.h"

FramePacingState gFramePacing;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::nanoseconds;

constexpr std::int64_t kFramesPerSecond = 60;
constexpr nanoseconds kSecond = std::chrono::seconds(1);
// Under vsync, a present that returns this fast means the display stopped waiting
// (a hidden window, a compositor that drops vsync), so the game must not race.
constexpr nanoseconds kShortestVsyncFrame = kSecond / 90;

// The display and refresh rate the choice was made for.
int chosenForDisplay = -1;
int chosenForRate = 0;
bool displayMayHaveChanged = false;

// The limiter's deadlines are counted from an origin, so rounding never accumulates.
bool limiterStarted = false;
Clock::time_point origin;
std::int64_t framesSinceOrigin = 0;
Clock::time_point lastPresent;

Clock::time_point Deadline(std::int64_t frame) {
    return origin + frame * kSecond / kFramesPerSecond;
}

// Sleeps through the whole wait: a wake-up comes a fraction of a millisecond late, and
// as deadlines are counted from an origin the lateness never adds up, whereas spinning
// out the last millisecond would keep a core busy for a sixteenth of every frame.
void WaitUntil(Clock::time_point deadline) {
    std::this_thread::sleep_until(deadline);
}

void LimitFrameRate() {
    const Clock::time_point now = Clock::now();
    // A frame late by less than a frame keeps the schedule; a longer stall (loading,
    // a debugger) starts counting afresh rather than rushing through missed frames.
    if (!limiterStarted || now > Deadline(framesSinceOrigin + 2)) {
        limiterStarted = true;
        origin = now;
        framesSinceOrigin = 0;
        return;
    }
    ++framesSinceOrigin;
    WaitUntil(Deadline(framesSinceOrigin));
}

bool DriverCanSync() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "offscreen") != 0 &&
           std::strcmp(driver, "dummy") != 0;
}

int WindowDisplay() {
    return SDL_GetWindowDisplayIndex(gScreen.window);
}

// 0 when unknown.
int DisplayRefreshRate() {
    SDL_DisplayMode mode;
    const int display = WindowDisplay();
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate;
}

// SDL reports vsync even where present does not wait, so time a few presents. They show
// the back screen, so that choosing again in the middle of play does not blink.
bool VsyncReallyWaits() {
    if (SDL_RenderSetVSync(gScreen.renderer, 1) != 0) {
        return false;
    }
    std::vector<nanoseconds> intervals;
    Clock::time_point previous = Clock::now();
    for (int frame = 0; frame < 14; ++frame) {
        CopyBackScreenToWindow(gScreen.renderer);
        SDL_RenderPresent(gScreen.renderer);
        const Clock::time_point now = Clock::now();
        if (frame >= 2) {
            intervals.push_back(now - previous);
        }
        previous = now;
    }
    SDL_SetRenderTarget(gScreen.renderer, gScreen.backScreen);
    std::sort(intervals.begin(), intervals.end());
    const nanoseconds median = intervals[intervals.size() / 2];
    return median >= kSecond / 62 && median <= kSecond / 58;
}

}  // namespace

DisplayFacts gDisplayFacts{DisplayRefreshRate, VsyncReallyWaits, DriverCanSync};

void ApplyVsync() {
    if (PlatformIsRunning()) {
        const bool vsync = gFramePacing.enabled && gFramePacing.method == PacingMethod::kVsync;
        SDL_RenderSetVSync(gScreen.renderer, vsync ? 1 : 0);
    }
}

// Vsync only where the display really runs at 60 Hz: on a 120 or 144 Hz display it would
// run the game two or more times too fast.
void ChooseFramePacing() {
    gFramePacing.method = PacingMethod::kLimiter;
    displayMayHaveChanged = false;
    chosenForDisplay = WindowDisplay();
    chosenForRate = gDisplayFacts.refreshRate();
    const char* forced = std::getenv("HOSHIMI_PACING");
    const bool limiterForced = forced != nullptr && std::strcmp(forced, "limiter") == 0;
    if (!limiterForced && gDisplayFacts.driverCanSync() && chosenForRate >= 59 &&
        chosenForRate <= 61 && gDisplayFacts.vsyncWaits()) {
        gFramePacing.method = PacingMethod::kVsync;
    }
    ApplyVsync();
    RestartFramePacing();
}

void NoteDisplayChange() {
    displayMayHaveChanged = true;
}

void ReviewFramePacing() {
    if (!displayMayHaveChanged || !PlatformIsRunning()) {
        return;
    }
    displayMayHaveChanged = false;
    // Events about other displays leave the choice standing.
    if (WindowDisplay() != chosenForDisplay || gDisplayFacts.refreshRate() != chosenForRate) {
        ChooseFramePacing();
    }
}

void ForgetPacingDisplay() {
    chosenForDisplay = -1;
}

void RestartFramePacing() {
    limiterStarted = false;
    lastPresent = Clock::now();
}

void TakeTurnsWhileStarting() {}

// Every frame the game runs is presented.
bool FrameWillBeShown() {
    return true;
}

void WaitBeforePresent() {
    if (gFramePacing.enabled && gFramePacing.method == PacingMethod::kLimiter) {
        LimitFrameRate();
    }
}

void WaitAfterPresent() {
    if (gFramePacing.enabled && gFramePacing.method == PacingMethod::kVsync) {
        const Clock::time_point earliest = lastPresent + kShortestVsyncFrame;
        if (Clock::now() < earliest) {
            WaitUntil(earliest);
        }
    }
    lastPresent = Clock::now();
}

bool WaitForEvent(SDL_Event* event, int milliseconds) {
    return SDL_WaitEventTimeout(event, milliseconds) != 0;
}
