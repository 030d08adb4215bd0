#include "platform/sdl/audio/audio_internal.h"
#include "platform/sdl/input/input_internal.h"
#include "platform/sdl/pacing/frame_pacing.h"

void StartHoldingStill() {
    PauseAllAudio();
    // Key-up events go to whatever has focus meanwhile, so a held key would stay held.
    ForgetHeldKeys();
}

void TidyWhileHoldingStill() {
    FreeSilentReleasedClips();
}

void StopHoldingStill() {
    ResumeAllAudio();
    RestartFramePacing();
}
