// Writers for the two sound formats the game reads, shared by the asset generator and the
// tests' fixtures. Samples are floats in -1..1 at kAudioSampleRate.
#pragma once

#include <string>
#include <vector>

inline constexpr int kAudioSampleRate = 44100;

// Mono samples as a 16-bit PCM WAV. False, with a line on stderr, on failure.
bool WriteWav(const std::vector<float>& mono, const std::string& path);
// Interleaved samples of `channels` channels as Ogg Vorbis at `quality` (0 to 1). The
// stream serial number is fixed so that every run writes the same bytes. False, with a
// line on stderr, on failure.
bool WriteOggVorbis(const std::vector<float>& interleaved, int channels, float quality,
                    const std::string& path);
