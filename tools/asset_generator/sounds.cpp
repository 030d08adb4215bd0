/*
 * Makes the songs and sound effects and writes them under the data folder, songs as stereo Ogg
 * Vorbis and effects as mono WAV. The songs start first on threads of their own, the effects
 * follow on the calling thread, and the songs' results are collected last.
 */
#include "tools/asset_generator/sounds.h"

#include <functional>
#include <future>
#include <vector>

#include "common/asset_paths.h"
#include "tools/asset_generator/music_scores.h"
#include "tools/asset_generator/sound_effects.h"
#include "tools/asset_generator/synth.h"
#include "tools/audio_writers/audio_writers.h"

namespace {

// Vorbis may overshoot the source a little; this leaves room under -1 dBFS.
constexpr float kMusicPeak = 0.7f;
constexpr float kMusicQuality = 0.4f;

// Samples are made at one rate and the file headers state the other; a mismatch would shift pitch
// and speed.
static_assert(kSampleRate == kAudioSampleRate, "the writers take the synthesiser's rate");

bool WriteSong(const Song& song, const std::string& path) {
    std::vector<float> stereo = RenderSong(song, kMusicPeak);
    return !stereo.empty() && WriteOggVorbis(stereo, 2, kMusicQuality, path);
}

}  // namespace

bool WriteAllSounds(const std::string& dataDir) {
    struct Track {
        const char* path;
        Song (*score)();
    };
    const Track tracks[] = {
        {kMainMusicPath, NightTheme},
        {kTitleMusicPath, TitleTheme},
        {kGoodEndingMusicPath, GoodEndingTheme},
        {kBadEndingMusicPath, BadEndingTheme},
    };
    // Each track is independent, so they are rendered side by side.
    std::vector<std::future<bool>> pending;
    for (const Track& track : tracks) {
        // The track is copied because the loop variable moves on; dataDir can be a reference,
        // since the futures are waited for before returning.
        pending.push_back(std::async(std::launch::async, [&dataDir, track] {
            return WriteSong(track.score(), dataDir + "/" + track.path);
        }));
    }
    struct Effect {
        const char* path;
        std::vector<float> (*make)();
    };
    const Effect effects[] = {
        {kConfirmSoundPath, ConfirmChime},        {kAffectionUpSoundPath, AffectionUp},
        {kAffectionDownSoundPath, AffectionDown}, {kReplyMoveSoundPath, ChoiceTick},
        {kReplyConfirmSoundPath, ReplyConfirm},
    };
    bool allWritten = true;
    for (const Effect& effect : effects) {
        // The write stands left of &&, so an earlier failure does not skip the later files.
        allWritten = WriteWav(effect.make(), dataDir + "/" + effect.path) && allWritten;
    }
    for (std::future<bool>& result : pending) {
        allWritten = result.get() && allWritten;
    }
    return allWritten;
}
