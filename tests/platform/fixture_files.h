// Small pictures and sounds written at test time, so that nothing binary is committed.
#pragma once

#include <functional>
#include <string>

// A PNG of the given size; colorAt returns each pixel as 0xAARRGGBB.
void WritePng(const std::string& path, int width, int height,
              const std::function<unsigned int(int x, int y)>& colorAt);
// A 16-bit mono 44.1 kHz WAV holding a sine tone.
void WriteWav(const std::string& path, double seconds);
// An Ogg Vorbis file at 44.1 kHz holding a sine tone, on every channel.
void WriteOgg(const std::string& path, double seconds, int channels = 1);
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
