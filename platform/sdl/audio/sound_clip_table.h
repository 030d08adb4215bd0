// The sound clips and their mixer channels, shared with the probes that inspect them.
#pragma once

#include <SDL_mixer.h>

#include <cstddef>
#include <vector>

#include "platform/sdl/audio/ogg_clip.h"
#include "platform/sdl/handle_table.h"

struct SoundClip {
    Mix_Chunk* chunk = nullptr;
    // The part of an Ogg clip still to decode, a slice per frame; null once it is whole.
    OggClipRest rest;
    // Mixer channels that belong to this clip alone, played in turn.
    std::vector<int> channels;
    std::vector<bool> looping;
    std::size_t nextChannel = 0;
};

extern HandleTable<SoundClip> gSoundClips;
// Released clips whose last plays are still sounding.
extern std::vector<SoundClip> gReleasedClips;
// Mixer channels allocated so far.
extern int gAllocatedChannels;
