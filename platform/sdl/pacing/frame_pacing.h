// Frame pacing: how PresentScreen holds the game to 60 frames per second. The desktop
// (desktop_frame_pacing.cpp) and the browser (browser_frame_pacing.cpp) each pace their
// own way behind these calls; CMake picks one.
#pragma once

union SDL_Event;

enum class PacingMethod { kLimiter, kVsync };
struct FramePacingState {
    // Off only for tests and benchmarks that run frames as fast as they can.
    bool enabled = true;
    PacingMethod method = PacingMethod::kLimiter;
};
extern FramePacingState gFramePacing;

// What the pacing is told of the display showing the window. The desktop asks the real
// display; the tests' probes stand a pretended display in for it.
struct DisplayFacts {
    // The display's refresh rate, 0 when unknown.
    int (*refreshRate)();
    // Whether presenting with vsync really waits for the display.
    bool (*vsyncWaits)();
    // Whether the video driver can sync to a display at all.
    bool (*driverCanSync)();
};
extern DisplayFacts gDisplayFacts;

// Tells the renderer whether to wait for vsync, after gFramePacing changed.
void ApplyVsync();

// After a move to another display or a change of its mode the pacing is chosen again,
// at the next frame.
void ChooseFramePacing();
void NoteDisplayChange();
void ReviewFramePacing();
// The next display event chooses again, whatever display the window is on.
void ForgetPacingDisplay();
void WaitBeforePresent();
void WaitAfterPresent();
void RestartFramePacing();
// False for a frame that another one follows before the display could show it (a browser
// running late game frames in one animation frame): it need not be drawn to the window.
bool FrameWillBeShown();

// The game's start runs to its first frame without a wait: the window, the rest of the
// platform, then the first scene's loading. A browser is handed a turn after each, so that
// none of the page's tasks holds its main thread for the whole start; the desktop has
// nothing to hand back. Called where the game's stack is made of direct calls only (see
// HoldStill).
void TakeTurnsWhileStarting();

// Waits up to `milliseconds` for an event and takes it into `event`; false if none came.
bool WaitForEvent(SDL_Event* event, int milliseconds);

void StartHoldingStill();
void TidyWhileHoldingStill();
void StopHoldingStill();

// The game has no pause of its own: while it is away (a window in the background, a hidden
// page) it stands still in here, silent, with no key held, until StillAway says false.
// WaitAWhile sleeps a little or handles an event; released sounds are freed between waits.
// The two are template arguments rather than pointers so that they are called directly:
// the browser build's waits unwind the stack, which it only prepares direct calls for.
template <bool (*StillAway)(), void (*WaitAWhile)()>
void HoldStill() {
    StartHoldingStill();
    while (StillAway()) {
        WaitAWhile();
        TidyWhileHoldingStill();
    }
    StopHoldingStill();
}
