// Files whose headers declare more than they hold, made from good ones by rewriting a
// header field and the checksum over it: small on disk, enormous by their own account.
// Tests and the bad-asset benchmark write them at run time, so nothing binary is committed.
#pragma once

#include <cstdint>
#include <string>

// A PNG whose header declares width x height; its pixel data stays as it was.
std::string PngDeclaring(std::string png, std::uint32_t width, std::uint32_t height);

// A WAV whose fmt chunk declares the channel count given.
std::string WavDeclaringChannels(std::string wav, int channels);
// A WAV whose fmt chunk declares the sample rate given.
std::string WavDeclaringRate(std::string wav, std::uint32_t sampleRate);
// A WAV whose data chunk declares the byte count given.
std::string WavDeclaringData(std::string wav, std::uint32_t dataBytes);
// A whole WAV of silence in the format given.
std::string SilentWav(int channels, std::uint32_t sampleRate, int bitsPerSample, double seconds);

// An Ogg Vorbis file whose identification header declares the channel count given.
std::string OggDeclaringChannels(std::string ogg, int channels);
// An Ogg Vorbis file whose identification header declares the sample rate given.
std::string OggDeclaringRate(std::string ogg, std::uint32_t sampleRate);
// An Ogg file whose last page's granule position (its length in samples) is the one given.
std::string OggDeclaringLength(std::string ogg, std::int64_t samples);

// The file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// False when the file cannot be written whole.
bool WriteFileBytes(const std::string& path, const std::string& bytes);
