// The sliced Ogg Vorbis decoder, given what passes the clip loader's header checks, and
// run until the clip is whole.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/checksums.h"
#include "platform/asset_limits.h"
#include "platform/sdl/audio/declared_sound.h"
#include "platform/sdl/audio/ogg_check.h"
#include "platform/sdl/audio/ogg_clip.h"
#include "platform/sdl/audio/ogg_declaration.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The decoder converts to the mixer's format, so the mixer must be open: on SDL's dummy
    // driver, at the game's own format.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_Log("cannot open the mixer: %s", SDL_GetError());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes =
        WithOggChecksumsRepaired(std::string(reinterpret_cast<const char*>(data), size));
    DeclaredSound declared;
    std::string reason;
    if (!LooksLikeOgg(bytes) || !CheckOggStructure(bytes, reason) ||
        !ReadOggDeclaration(bytes, declared, reason) ||
        !CheckDeclaredSound(declared, kLongestClipSeconds, "a sound clip", reason)) {
        return 0;
    }
    OggClipRest rest;
    bool refused = false;
    Mix_Chunk* chunk = StartOggClip(bytes, rest, refused, reason);
    while (rest && DecodeMore(*rest)) {
    }
    rest.reset();
    if (chunk != nullptr) {
        Mix_FreeChunk(chunk);
    }
    return 0;
}
