// Probes of the mixer and the sound clips.
#include <SDL_mixer.h>

#include "platform/sdl/audio/audio_internal.h"
#include "platform/sdl/audio/sound_clip_table.h"
#include "testing/probes/bench_probes.h"
#include "testing/probes/testing_probes.h"

// The mixer is checked first, so Mix_Playing is asked only while audio is open. Any nonzero count
// it gives comes back as 1.
int IsMixerChannelPlaying(int channel) {
    return AudioIsOpen() && Mix_Playing(channel) ? 1 : 0;
}

std::vector<int> SoundClipChannels(int sound) {
    const SoundClip* clip = gSoundClips.Find(sound);
    return clip ? clip->channels : std::vector<int>();
}

// Volume -1 makes Mix_VolumeMusic report the volume without changing it. Anything under the
// maximum counts as lowered.
bool MusicLoweredForSpeech() {
    return AudioIsOpen() && Mix_VolumeMusic(-1) < MIX_MAX_VOLUME;
}

int PendingSoundClipReleases() {
    return static_cast<int>(gReleasedClips.size());
}

int MixerChannelCount() {
    return gAllocatedChannels;
}

double LongestSoundDecodingStep() {
    return LongestDecodingStep();
}

// Adds the clips still in the table to those already released, counting each whose rest is set.
int SoundClipsStillDecoding() {
    int decoding = 0;
    gSoundClips.ForEach([&](int, SoundClip& clip) { decoding += clip.rest ? 1 : 0; });
    for (const SoundClip& clip : gReleasedClips) {
        decoding += clip.rest ? 1 : 0;
    }
    return decoding;
}
