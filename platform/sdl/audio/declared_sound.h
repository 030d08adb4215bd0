// What a sound file's headers declare, read before anything is allocated or decoded, so
// that a small file declaring an absurd format or length is turned away at no cost. The
// readers of each format's headers are wav_declaration.h and ogg_declaration.h.
#pragma once

#include <cstdint>
#include <string>

struct DeclaredSound {
    std::int64_t sampleRate = 0;
    int channels = 0;
    // The most the file could decode to; for a compressed WAV, an upper bound.
    double seconds = 0.0;
    // Bytes the header declares beyond the end of the file: a file cut short.
    std::uint64_t missingBytes = 0;
};

// Whether the declared sound is within the bounds of asset_limits.h, a clip's or a music
// track's length as longestSeconds, and whole; use names it in the reason ("a sound clip").
bool CheckDeclaredSound(const DeclaredSound& sound, double longestSeconds, const char* use,
                        std::string& reason);
