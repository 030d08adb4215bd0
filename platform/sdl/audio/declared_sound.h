// What a sound file's headers declare, read before anything is allocated or decoded, so
// that a small file declaring an absurd format or length is turned away at no cost.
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

// The format of a RIFF WAVE file and the length its data chunk declares, which may be more
// than the file holds (SDL would allocate the declared size before finding it short).
// False with the reason when it is not one or lacks its fmt or data chunk.
bool ReadWavDeclaration(const std::string& bytes, DeclaredSound& sound, std::string& reason);
// Whether the bytes begin like a WAV file.
bool LooksLikeWav(const std::string& bytes);

// The format of an Ogg Vorbis or Opus stream, and its length: the granule position of the
// last page of each chained stream counts its samples. The pages must already have passed
// CheckOggStructure. False with the reason when no stream's format or length can be read.
bool ReadOggDeclaration(const std::string& bytes, DeclaredSound& sound, std::string& reason);

// Whether the declared sound is within the bounds of asset_limits.h, a clip's or a music
// track's length as longestSeconds, and whole; use names it in the reason ("a sound clip").
bool CheckDeclaredSound(const DeclaredSound& sound, double longestSeconds, const char* use,
                        std::string& reason);
