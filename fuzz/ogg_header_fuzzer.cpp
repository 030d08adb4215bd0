// The Ogg page walk and the reading of each chained stream's format and length, as the
// loaders of clips and music run them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/checksums.h"
#include "platform/asset_limits.h"
#include "platform/sdl/audio/declared_sound.h"
#include "platform/sdl/audio/ogg_check.h"
#include "platform/sdl/audio/ogg_declaration.h"

namespace {

void CheckAsTheLoadersDo(const std::string& bytes) {
    DeclaredSound declared;
    std::string reason;
    if (CheckOggStructure(bytes, reason) && ReadOggDeclaration(bytes, declared, reason)) {
        CheckDeclaredSound(declared, kLongestClipSeconds, "a sound clip", reason);
        CheckDeclaredSound(declared, kLongestMusicSeconds, "a music track", reason);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckAsTheLoadersDo(bytes);
    CheckAsTheLoadersDo(WithOggChecksumsRepaired(bytes));
    // The declaration reader on pages no check has passed: it must stay within the bytes
    // whatever it is given.
    DeclaredSound declared;
    std::string reason;
    ReadOggDeclaration(bytes, declared, reason);
    return 0;
}
