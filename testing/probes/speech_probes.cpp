// Probes of narration: switched for a benchmark, and how far behind the desktop's speech
// service is.
#include "platform/sdl/speech/speech_internal.h"
#include "platform/speaking_thread.h"
#include "testing/probes/bench_probes.h"
#include "testing/probes/testing_probes.h"

void RunWithNarration(bool on) {
    SwitchNarrationQuietly(on);
}

int NarrationLinesWaiting() {
    return SpeakingThreadLinesWaiting();
}
