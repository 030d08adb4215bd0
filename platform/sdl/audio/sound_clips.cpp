// Sound clips: loading, playing on channels of their own, releasing once silent.
#include <SDL_mixer.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/asset_limits.h"
#include "platform/audio.h"
#include "platform/sdl/audio/audio_internal.h"
#include "platform/sdl/audio/declared_sound.h"
#include "platform/sdl/audio/ogg_check.h"
#include "platform/sdl/audio/ogg_declaration.h"
#include "platform/sdl/audio/sound_clip_table.h"
#include "platform/sdl/audio/wav_declaration.h"
#include "platform/sdl/load_failures.h"
#include "platform/sdl/screen.h"
#include "platform/system/asset_files.h"
#include "platform/system/text_encoding.h"

HandleTable<SoundClip> gSoundClips;
std::vector<SoundClip> gReleasedClips;
int gAllocatedChannels = 0;

namespace {

// Enough for any sensible number of overlapping plays, and a bound on channels.
constexpr int kMostChannelsPerClip = 16;

// Mixer channels not owned by any clip; the mixer only ever grows its channel count.
std::vector<int> freeChannels;

bool TakeChannels(int count, std::vector<int>& taken) {
    if (static_cast<int>(freeChannels.size()) < count) {
        const int wanted = gAllocatedChannels + count - static_cast<int>(freeChannels.size());
        const int allocated = Mix_AllocateChannels(wanted);
        for (int channel = gAllocatedChannels; channel < allocated; ++channel) {
            freeChannels.push_back(channel);
        }
        gAllocatedChannels = std::max(gAllocatedChannels, allocated);
        if (static_cast<int>(freeChannels.size()) < count) {
            return false;
        }
    }
    taken.assign(freeChannels.end() - count, freeChannels.end());
    freeChannels.resize(freeChannels.size() - count);
    return true;
}

bool IsSilent(const SoundClip& clip) {
    return std::none_of(clip.channels.begin(), clip.channels.end(),
                        [](int channel) { return Mix_Playing(channel) != 0; });
}

// The mixer may be decoding the rest as it plays: it must be told to stop first.
void FreeRest(SoundClip& clip) {
    if (clip.rest) {
        for (int channel : clip.channels) {
            StopDecodingAsPlayed(channel);
        }
        clip.rest.reset();
    }
}

void FreeClip(SoundClip& clip) {
    FreeRest(clip);
    for (int channel : clip.channels) {
        Mix_HaltChannel(channel);
        freeChannels.push_back(channel);
    }
    clip.channels.clear();
    if (clip.chunk) {
        Mix_FreeChunk(clip.chunk);
        clip.chunk = nullptr;
    }
}

// Ogg Vorbis is decoded here so that a long clip plays from its beginning at once while
// the rest follows, frame by frame and as it plays; WAV (and an Ogg stream this cannot slice) goes
// to SDL_mixer whole. Either way the clip is held decoded, so its headers are read first and a file
// declaring more than a clip may hold is turned away before anything is allocated; other formats,
// whose length cannot be read before decoding, are not taken as clips.
Mix_Chunk* LoadChunk(const std::string& utf8Path, OggClipRest& rest, std::string& reason) {
    std::string bytes;
    if (!ReadWholeFile(utf8Path, bytes, reason)) {
        return nullptr;
    }
    const bool ogg = LooksLikeOgg(bytes);
    if (!ogg && !LooksLikeWav(bytes)) {
        reason = "not a WAV or Ogg file";
        return nullptr;
    }
    DeclaredSound declared;
    if (ogg ? !CheckOggStructure(bytes, reason) || !ReadOggDeclaration(bytes, declared, reason)
            : !ReadWavDeclaration(bytes, declared, reason)) {
        return nullptr;
    }
    if (!CheckDeclaredSound(declared, kLongestClipSeconds, "a sound clip", reason)) {
        return nullptr;
    }
    if (ogg) {
        bool refused = false;
        if (Mix_Chunk* chunk = StartOggClip(bytes, rest, refused, reason); chunk || refused) {
            return chunk;
        }
    }
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (chunk == nullptr) {
        reason = Mix_GetError();
    }
    return chunk;
}

}  // namespace

int LoadSoundClip(const char* path, int bufferCount, int) {
    if (!PlatformIsRunning() || path == nullptr || !AudioIsOpen()) {
        return -1;
    }
    const std::string utf8Path = Cp932ToUtf8(path);
    SoundClip clip;
    std::string reason;
    clip.chunk = LoadChunk(utf8Path, clip.rest, reason);
    if (clip.chunk == nullptr) {
        ReportLoadFailure(utf8Path, reason.c_str());
        return -1;
    }
    const int channelCount = std::clamp(bufferCount, 1, kMostChannelsPerClip);
    if (!TakeChannels(channelCount, clip.channels)) {
        ReportLoadFailure(utf8Path, "no free mixer channel");
        clip.rest.reset();
        Mix_FreeChunk(clip.chunk);
        return -1;
    }
    clip.looping.assign(clip.channels.size(), false);
    return gSoundClips.Add(std::move(clip));
}

int PlaySoundClip(int sound, int playType, int fromStart) {
    SoundClip* clip = gSoundClips.Find(sound);
    if (clip == nullptr) {
        return -1;
    }
    const std::size_t slot = clip->nextChannel;
    clip->nextChannel = (slot + 1) % clip->channels.size();
    const int channel = clip->channels[slot];
    if (Mix_Playing(channel) && !fromStart) {
        return 0;
    }
    const bool loop = playType == kPlayLoop;
    clip->looping[slot] = loop;
    Mix_Volume(channel, ClipVolume(loop));
    // Playing on a given channel replaces whatever sounds there: a restart from the top.
    if (Mix_PlayChannel(channel, clip->chunk, loop ? -1 : 0) != channel) {
        return -1;
    }
    if (clip->rest) {
        DecodeAsPlayed(*clip->rest, channel);
    }
    return 0;
}

int StopSoundClip(int sound) {
    SoundClip* clip = gSoundClips.Find(sound);
    if (clip == nullptr) {
        return -1;
    }
    for (int channel : clip->channels) {
        Mix_HaltChannel(channel);
    }
    return 0;
}

int ReleaseSoundClip(int sound) {
    SoundClip* clip = gSoundClips.Find(sound);
    if (clip == nullptr) {
        return -1;
    }
    // A loop could never be stopped once its handle is gone; a single play may ring out.
    for (std::size_t slot = 0; slot < clip->channels.size(); ++slot) {
        if (clip->looping[slot]) {
            Mix_HaltChannel(clip->channels[slot]);
        }
    }
    gReleasedClips.push_back(std::move(*clip));
    gSoundClips.Remove(sound);
    FreeSilentReleasedClips();
    return 0;
}

// Runs on the game's thread: freeing a chunk from SDL_mixer's callback would race the mixer.
void FreeSilentReleasedClips() {
    std::erase_if(gReleasedClips, [](SoundClip& clip) {
        if (!IsSilent(clip)) {
            return false;
        }
        FreeClip(clip);
        return true;
    });
}

void ContinueSoundDecoding() {
    const auto decodeMore = [](SoundClip& clip) {
        if (clip.rest && !DecodeMore(*clip.rest)) {
            FreeRest(clip);
        }
    };
    gSoundClips.ForEach([&](int, SoundClip& clip) { decodeMore(clip); });
    // A released clip may still be sounding through its last play.
    std::for_each(gReleasedClips.begin(), gReleasedClips.end(), decodeMore);
}

void ReleaseAllSoundClips() {
    gSoundClips.ForEach([](int, SoundClip& clip) { FreeClip(clip); });
    gSoundClips.Clear();
    for (SoundClip& clip : gReleasedClips) {
        FreeClip(clip);
    }
    gReleasedClips.clear();
    freeChannels.clear();
    gAllocatedChannels = 0;
}
