// The held state of one key or pad control, fed by press and release events.
#pragma once

// Events between two StartFrame calls belong to one frame. A press and its release
// within one frame still read as held for that frame, or a quick tap would be lost.
struct HeldLatch {
    bool held = false;
    bool pressedThisFrame = false;
    bool releaseNextFrame = false;

    void Press() {
        held = true;
        pressedThisFrame = true;
        releaseNextFrame = false;
    }

    void Release() {
        if (pressedThisFrame) {
            releaseNextFrame = true;
        } else {
            held = false;
        }
    }

    void StartFrame() {
        if (releaseNextFrame) {
            held = false;
        }
        pressedThisFrame = false;
        releaseNextFrame = false;
    }
};
