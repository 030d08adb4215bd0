// Reads the generated files back with the libraries the game itself relies on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The data folder the build writes, and a path inside it.
std::string DataPath(const std::string& relative);

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // r, g, b, a per pixel, row by row

    const uint8_t* At(int x, int y) const { return &pixels[(y * width + x) * 4]; }
    int Alpha(int x, int y) const { return At(x, y)[3]; }
    // Relative luminance of the pixel, 0..1 (sRGB weights, no gamma).
    float Luminance(int x, int y) const;
};

// Through SDL_image; width 0 when the file cannot be read.
RgbaPicture ReadPicture(const std::string& path);

struct DecodedAudio {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved, -1..1
};

// Through libvorbisfile; channels 0 when the file cannot be decoded.
DecodedAudio DecodeOggVorbis(const std::string& path);
// Through SDL_LoadWAV; channels 0 unless it is 16-bit signed PCM.
DecodedAudio ReadPcmWav(const std::string& path);
