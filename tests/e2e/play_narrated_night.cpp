// Plays one whole cycle (title, a night that wins her heart, ending, title) with narration
// on, in the language given, under SDL's offscreen driver and without pacing, from the
// working folder as the data folder. The lines go to whatever speech service the system
// has, or SPEECHD_ADDRESS names; each frame waits until the service has taken the lines
// before it (a few seconds at most), so that every line reaches it though the frames
// come far faster than a player's.
// Usage: play_narrated_night <language>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/speech.h"
#include "testing/autoplay/autoplay.h"
#include "testing/probes/testing_probes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: play_narrated_night <language>\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    const std::string lockFile = "/tmp/hoshimi-narrated-" + std::to_string(getpid()) + ".lock";
    setenv("HOSHIMI_LOCK_FILE", lockFile.c_str(), 0);
    if (SetLanguage(argv[1]) != 0) {
        std::fprintf(stderr, "play_narrated_night: no language '%s'\n", argv[1]);
        return 2;
    }
    SetNarration(1);
    AutoplayOptions options;
    options.afterFrame = [] {
        for (int waited = 0; waited < 5000 && NarrationLinesWaiting() > 0; ++waited) {
            usleep(1000);
        }
    };
    AutoplayResult result;
    const int status = PlayCycles(options, result);
    unlink(lockFile.c_str());
    std::printf("play_narrated_night: %d cycle, %d good ending, %d bad, %ld frames\n",
                result.cyclesPlayed, result.goodEndings, result.badEndings, result.frames);
    return status == 0 && result.goodEndings == 1 ? 0 : 1;
}
