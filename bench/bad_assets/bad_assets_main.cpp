// Times turning away files whose headers lie about their size beside loading the good
// files they were made from, through the SDL layer: a lying file must cost the frame it
// is loaded in no more than its good counterpart does.
// Usage: bench_bad_assets [runs]   (default 21 loads of each file; medians are printed)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "testing/lying_files/lying_assets.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr std::int64_t kFortyDaysOfSamples = std::int64_t{44100} * 86400 * 40;

// Loads the file, returns whether it loaded, and releases what it loaded.
using LoadAndRelease = std::function<bool(const char* path)>;

bool Picture(const char* path) {
    const int picture = LoadPicture(path, 0);
    ReleasePicture(picture);
    return picture >= 0;
}

// Square cells across the strip, as the stars and the walkers are cut.
bool Cells(const char* path, int cellCount, int cellSize) {
    std::vector<int> cells(static_cast<std::size_t>(cellCount), -1);
    const int result =
        LoadPictureCells(path, cellCount, cellCount, 1, cellSize, cellSize, cells.data(), 0);
    for (int cell : cells) {
        ReleasePicture(cell);
    }
    return result == 0;
}

bool Clip(const char* path) {
    const int clip = LoadSoundClip(path, 3, -1);
    ReleaseSoundClip(clip);
    return clip >= 0;
}

bool Music(const char* path) {
    const int track = LoadMusicTrack(path);
    ReleaseMusicTrack(track);
    return track >= 0;
}

struct Row {
    const char* kind;
    const char* goodFile;
    std::function<std::string(std::string)> lie;
    const char* lieSays;
    LoadAndRelease load;
};

// The median time of the load alone, in milliseconds; -1 when the outcome is not the one
// expected.
double MedianLoadMs(const LoadAndRelease& load, const std::string& path, bool shouldLoad,
                    int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        const bool loaded = load(path.c_str());
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (loaded != shouldLoad) {
            return -1.0;
        }
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string lockFile = "/tmp/hoshimi-bench-bad-assets-" + std::to_string(getpid());
    setenv("HOSHIMI_LOCK_FILE", lockFile.c_str(), 0);
    const std::filesystem::path data = HOSHIMI_DATA_DIR;
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("hoshimi-bad-assets-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);

    const Row rows[] = {
        {"picture", "Graph/Back.png",
         [](std::string png) { return PngDeclaring(std::move(png), 30000, 30000); },
         "30000x30000 pixels", Picture},
        {"cells", "Graph/Boy_left.png",
         [](std::string png) { return PngDeclaring(std::move(png), 30000, 30000); },
         "30000x30000 pixels", [](const char* path) { return Cells(path, 4, 32); }},
        {"wav clip", "SE/seup.wav",
         [](std::string wav) { return WavDeclaringData(std::move(wav), 0xfffffff0u); },
         "4 GiB of data", Clip},
        {"ogg clip", "Sound/mainbgm.ogg",
         [](std::string ogg) { return OggDeclaringLength(std::move(ogg), kFortyDaysOfSamples); },
         "40 days", Clip},
        {"music", "Music/title_m.ogg",
         [](std::string ogg) { return OggDeclaringChannels(std::move(ogg), 255); }, "255 channels",
         Music},
    };

    ChangeWindowMode(1);
    SetScreenMode(640, 480, 32, 60);
    if (InitializePlatform() != 0) {
        return 1;
    }
    std::printf("bad assets: median of %d loads each; the floor is a frame, %.1f ms\n", runs,
                kFrameMs);
    std::printf("%-9s %-20s %8s %9s   %-20s %8s %15s\n", "kind", "good file", "bytes", "load ms",
                "lying file declares", "bytes", "turned away ms");
    int status = 0;
    for (const Row& row : rows) {
        // Both read from the same folder under plain names: the layer takes paths as CP932.
        const std::string goodBytes = ReadFileBytes((data / row.goodFile).string());
        const std::string extension = std::filesystem::path(row.goodFile).extension().string();
        const std::string good = (scratch / ("good" + extension)).string();
        const std::string lying = (scratch / ("lying" + extension)).string();
        const std::string lyingBytes = row.lie(goodBytes);
        WriteFileBytes(good, goodBytes);
        WriteFileBytes(lying, lyingBytes);
        const double goodMs = MedianLoadMs(row.load, good, true, runs);
        const double lyingMs = MedianLoadMs(row.load, lying, false, runs);
        std::printf("%-9s %-20s %8zu %9.3f   %-20s %8zu %15.3f\n", row.kind, row.goodFile,
                    goodBytes.size(), goodMs, row.lieSays, lyingBytes.size(), lyingMs);
        if (goodMs < 0 || lyingMs < 0) {
            std::fprintf(stderr,
                         "bench_bad_assets: %s: the good file did not load or the lying "
                         "one was not turned away\n",
                         row.kind);
            status = 1;
        }
    }
    ShutdownPlatform();
    std::filesystem::remove_all(scratch);
    unlink(lockFile.c_str());
    return status;
}
