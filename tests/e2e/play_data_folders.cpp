// Plays one short cycle (title, a moment of night, ending, title) in each data folder
// given, one after the other in one run, under SDL's offscreen driver: every scene loads
// its files from the folder of its cycle. The star pictures are loaded once per run, so
// only the first folder's are read.
// Prints its peak resident memory at the end.
// Usage: play_data_folders <folder>...
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "testing/autoplay/autoplay.h"

namespace {

// The most resident memory the process has had (VmHWM) in kibibytes, or -1.
long PeakResidentKibibytes() {
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        long value = 0;
        if (field == "VmHWM:" && status >> value) {
            return value;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        // Absolute, since each cycle changes the working folder.
        char* absolute = realpath(argv[i], nullptr);
        folders.push_back(absolute != nullptr ? absolute : argv[i]);
        std::free(absolute);
    }
    if (folders.empty()) {
        std::fprintf(stderr, "usage: play_data_folders <folder>...\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    // A lock of its own, so runs side by side (and a game being played) do not collide.
    const std::string lockFile = "/tmp/hoshimi-play-" + std::to_string(getpid()) + ".lock";
    setenv("HOSHIMI_LOCK_FILE", lockFile.c_str(), 0);

    AutoplayOptions options;
    options.cycles = static_cast<int>(folders.size());
    options.quickNights = true;
    bool changedFolder = true;
    options.beforeCycle = [&](int cycle) {
        if (cycle <= options.cycles) {
            const std::string& folder = folders[cycle - 1];
            std::fprintf(stderr, "play_data_folders: cycle %d in %s\n", cycle, folder.c_str());
            changedFolder = changedFolder && chdir(folder.c_str()) == 0;
        }
    };
    AutoplayResult result;
    const int status = PlayCycles(options, result);
    unlink(lockFile.c_str());
    if (status != 0) {
        return 1;
    }
    std::printf("play_data_folders: %d of %d cycles played\n", result.cyclesPlayed, options.cycles);
    // A damaged file must not take the game's memory, even for a moment.
    std::printf("play_data_folders: peak resident memory %ld KiB\n", PeakResidentKibibytes());
    return changedFolder && result.cyclesPlayed == options.cycles ? 0 : 1;
}
