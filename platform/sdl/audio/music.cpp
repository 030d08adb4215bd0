// Music tracks, streamed by SDL_mixer; one plays at a time.
#include <SDL_mixer.h>

#include <memory>
#include <string>

#include "platform/asset_limits.h"
#include "platform/audio.h"
#include "platform/sdl/audio/audio_internal.h"
#include "platform/sdl/audio/declared_sound.h"
#include "platform/sdl/audio/ogg_check.h"
#include "platform/sdl/audio/ogg_clip.h"
#include "platform/sdl/audio/ogg_declaration.h"
#include "platform/sdl/audio/wav_declaration.h"
#include "platform/sdl/handle_table.h"
#include "platform/sdl/load_failures.h"
#include "platform/sdl/screen.h"
#include "platform/system/asset_files.h"
#include "platform/system/text_encoding.h"

namespace {

struct Track {
    Mix_Music* music = nullptr;
    // What the mixer streams from: the very bytes that were read and checked, held apart
    // so that they stay where the mixer's stream points when the table moves a Track.
    std::unique_ptr<const std::string> bytes;
};

HandleTable<Track> tracks;
// SDL_mixer plays one music at a time; this is the handle it belongs to, or -1.
int playingTrack = -1;

// Ogg and WAV declare their format and length; the mixer's other formats are left to it.
bool CheckTrackHeaders(const std::string& bytes, std::string& reason) {
    DeclaredSound declared;
    if (LooksLikeOgg(bytes)) {
        if (!CheckOggStructure(bytes, reason) || !ReadOggDeclaration(bytes, declared, reason)) {
            return false;
        }
    } else if (LooksLikeWav(bytes)) {
        if (!ReadWavDeclaration(bytes, declared, reason)) {
            return false;
        }
    } else {
        return true;
    }
    return CheckDeclaredSound(declared, kLongestMusicSeconds, "a music track", reason);
}

}  // namespace

int LoadMusicTrack(const char* path) {
    if (!PlatformIsRunning() || path == nullptr || !AudioIsOpen()) {
        return -1;
    }
    const std::string utf8Path = Cp932ToUtf8(path);
    // Read once to turn a missing, cut or damaged file away with its reason; SDL_mixer would
    // play a cut Ogg up to the cut and say nothing. A header declaring an absurd format or
    // length goes too: the mixer would set up its resampling and loop points from it.
    auto bytes = std::make_unique<std::string>();
    std::string reason;
    if (!ReadWholeFile(utf8Path, *bytes, reason) || !CheckTrackHeaders(*bytes, reason)) {
        ReportLoadFailure(utf8Path, reason.c_str());
        return -1;
    }
    // Streamed from the bytes checked, never from the name: opened again, it could be
    // another file by now, or no file at all. A track is compressed, so holding it costs
    // far less than holding it decoded would.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Music* music = stream ? Mix_LoadMUS_RW(stream, 1) : nullptr;
    if (music == nullptr) {
        ReportLoadFailure(utf8Path, stream ? Mix_GetError() : SDL_GetError());
        return -1;
    }
    return tracks.Add(Track{music, std::move(bytes)});
}

int PlayMusicTrack(int music, int playType) {
    Track* track = tracks.Find(music);
    if (track == nullptr) {
        return -1;
    }
    Mix_HaltMusic();
    playingTrack = -1;
    if (Mix_PlayMusic(track->music, playType == kPlayLoop ? -1 : 1) != 0) {
        return -1;
    }
    playingTrack = music;
    return 0;
}

int StopMusicTrack(int music) {
    if (tracks.Find(music) == nullptr) {
        return -1;
    }
    if (music == playingTrack) {
        Mix_HaltMusic();
        playingTrack = -1;
    }
    return 0;
}

int ReleaseMusicTrack(int music) {
    Track* track = tracks.Find(music);
    if (track == nullptr) {
        return -1;
    }
    StopMusicTrack(music);
    Mix_FreeMusic(track->music);
    tracks.Remove(music);
    return 0;
}

void ReleaseAllMusicTracks() {
    Mix_HaltMusic();
    playingTrack = -1;
    tracks.ForEach([](int, Track& track) { Mix_FreeMusic(track.music); });
    tracks.Clear();
}
