// Opening the sound device, and the game standing silent without one.
#include <SDL.h>
#include <SDL_loadso.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/sdl/audio/audio_internal.h"
#include "platform/system/messages.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSamples = 1024;

bool audioOpen = false;

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA prints a screenful of its own errors while
// SDL probes it; the single line OpenAudio prints says all a player needs to know.
// SDL loads ALSA at run time, so the handler is set through the same shared library;
// SDL's loader finds none on a system without ALSA.
void QuietenAlsa(bool quiet) {
    static void* alsa = SDL_LoadObject("libasound.so.2");
    if (alsa == nullptr) {
        return;
    }
    auto setHandler =
        reinterpret_cast<SetAlsaErrorHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
    if (setHandler) {
        setHandler(quiet ? IgnoreAlsaMessage : nullptr);
    }
}

// Opens the mixer on the given SDL audio driver (null: SDL's choice); the reason on failure.
bool TryOpen(const char* driver, std::string& reason) {
    if (driver) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    }
    bool opened = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
    } else if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kChunkSamples) != 0) {
        reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        opened = true;
    }
    if (driver) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    return opened;
}

}  // namespace

void OpenAudio() {
    // By default SDL plays a cut-off WAV up to the cut; a damaged file should fail to load.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    Mix_Init(MIX_INIT_OGG);
    std::string reason;
    QuietenAlsa(true);
    audioOpen = TryOpen(nullptr, reason);
    QuietenAlsa(false);
    if (audioOpen) {
        return;
    }
    // The game runs just the same without a sound card; the dummy driver keeps
    // SDL_mixer's timing and channels real, so only the speaker is missing.
    ReportProblem("no sound device (%s); playing silently", reason.c_str());
    std::string dummyReason;
    audioOpen = TryOpen("dummy", dummyReason);
}

void CloseAudio() {
    if (audioOpen) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioOpen = false;
    }
    Mix_Quit();
}

bool AudioIsOpen() {
    return audioOpen;
}

void PauseAllAudio() {
    if (audioOpen) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    }
}

void ResumeAllAudio() {
    if (audioOpen) {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}
