#include "tools/asset_generator/sounds.h"

#include <functional>
#include <future>
#include <vector>

#include "tools/asset_generator/audio_files.h"
#include "tools/asset_generator/music_scores.h"
#include "tools/asset_generator/sound_effects.h"

namespace {

// Vorbis may overshoot the source a little; this leaves room under -1 dBFS.
constexpr float kMusicPeak = 0.7f;

bool WriteSong(const Song& song, const std::string& path) {
    std::vector<float> stereo = RenderSong(song, kMusicPeak);
    return !stereo.empty() && WriteOggVorbis(stereo, path);
}

}  // namespace

bool WriteAllSounds(const std::string& dataDir) {
    struct Track {
        const char* path;
        Song (*score)();
    };
    const Track tracks[] = {
        {"Sound/mainbgm.ogg", NightTheme},
        {"Music/title_m.ogg", TitleTheme},
        {"Music/goodend_m.ogg", GoodEndingTheme},
        {"Music/badend_m.ogg", BadEndingTheme},
    };
    // Each track is independent, so they are rendered side by side.
    std::vector<std::future<bool>> pending;
    for (const Track& track : tracks) {
        pending.push_back(std::async(std::launch::async, [&dataDir, track] {
            return WriteSong(track.score(), dataDir + "/" + track.path);
        }));
    }
    struct Effect {
        const char* path;
        std::vector<float> (*make)();
    };
    const Effect effects[] = {
        {"Sound/SE 決定音.wav", ConfirmChime}, {"SE/seup.wav", AffectionUp},
        {"SE/sedown.wav", AffectionDown},      {"SE/sechoice.wav", ChoiceTick},
        {"SE/seconclude.wav", ReplyConfirm},
    };
    bool allWritten = true;
    for (const Effect& effect : effects) {
        allWritten = WriteWav(effect.make(), dataDir + "/" + effect.path) && allWritten;
    }
    for (std::future<bool>& result : pending) {
        allWritten = result.get() && allWritten;
    }
    return allWritten;
}
