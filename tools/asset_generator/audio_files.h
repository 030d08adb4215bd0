// Writers for the two sound formats the game reads.
#pragma once

#include <string>
#include <vector>

// Mono samples in -1..1 as a 16-bit PCM WAV at 44.1 kHz. False on failure.
bool WriteWav(const std::vector<float>& mono, const std::string& path);
// Interleaved stereo in -1..1 as Ogg Vorbis at 44.1 kHz, quality 0.4. The stream serial
// number is fixed so that every run writes the same bytes. False on failure.
bool WriteOggVorbis(const std::vector<float>& stereo, const std::string& path);
