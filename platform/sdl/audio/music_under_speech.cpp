// The music lowered while narration speaks, as audio games do, and brought back after: the
// title's and the ending's tracks, and the night's looping clip. Sound effects keep their
// volume: a player who listens needs them.
#include <SDL_mixer.h>

#include "platform/sdl/audio/audio_internal.h"
#include "platform/sdl/audio/sound_clip_table.h"

namespace {

// Low enough for a voice to stand clear above it, loud enough to keep the night's mood.
constexpr int kLoweredVolume = MIX_MAX_VOLUME * 2 / 5;

bool lowered = false;

}  // namespace

int ClipVolume(bool looping) {
    return looping && lowered ? kLoweredVolume : MIX_MAX_VOLUME;
}

void LowerMusic(bool lower) {
    if (lower == lowered || !AudioIsOpen()) {
        return;
    }
    lowered = lower;
    Mix_VolumeMusic(lowered ? kLoweredVolume : MIX_MAX_VOLUME);
    gSoundClips.ForEach([](int, SoundClip& clip) {
        for (std::size_t slot = 0; slot < clip.channels.size(); ++slot) {
            if (clip.looping[slot]) {
                Mix_Volume(clip.channels[slot], ClipVolume(true));
            }
        }
    });
}
