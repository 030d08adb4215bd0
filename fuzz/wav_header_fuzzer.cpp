// The RIFF chunk walk that reads a WAV file's format and length before SDL allocates it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/asset_limits.h"
#include "platform/sdl/audio/declared_sound.h"
#include "platform/sdl/audio/wav_declaration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    DeclaredSound declared;
    std::string reason;
    if (LooksLikeWav(bytes) && ReadWavDeclaration(bytes, declared, reason)) {
        CheckDeclaredSound(declared, kLongestClipSeconds, "a sound clip", reason);
        CheckDeclaredSound(declared, kLongestMusicSeconds, "a music track", reason);
    }
    return 0;
}
