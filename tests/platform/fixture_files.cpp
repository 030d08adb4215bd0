/*
 * Generates the pictures and sounds the tests load, and reads and writes raw bytes so that tests
 * can damage them. WAV and Ogg files share one generated tone, which the audio writers then
 * encode; PNG files are filled pixel by pixel through a callback.
 */
#include "tests/platform/fixture_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

#include "tools/audio_writers/audio_writers.h"

namespace {

// Low, as a fixture needs a valid stream, not a good one.
constexpr float kOggQuality = 0.3f;

// A 440 Hz sine tone at 0.4 of full scale.
std::vector<float> Tone(double seconds) {
    // The cast drops any fraction of a sample. At 44.1 kHz, 0.5 seconds gives 22050 samples.
    const auto samples = static_cast<std::size_t>(seconds * kAudioSampleRate);
    std::vector<float> tone(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        tone[i] = 0.4f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 *
                                                     static_cast<double>(i) / kAudioSampleRate));
    }
    return tone;
}

}  // namespace

void WritePng(const std::string& path, int width, int height,
              const std::function<unsigned int(int x, int y)>& colorAt) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes and may exceed width * 4, so the row's start is found in bytes
        // before the cast to 32-bit pixels.
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            row[x] = colorAt(x, y);
        }
    }
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// The call inside passes samples first and the path second, which selects the audio writers'
// overload and not this function again.
void WriteWav(const std::string& path, double seconds) {
    ::WriteWav(Tone(seconds), path);
}

void WriteOgg(const std::string& path, double seconds, int channels) {
    const std::vector<float> tone = Tone(seconds);
    std::vector<float> interleaved;
    interleaved.reserve(tone.size() * static_cast<std::size_t>(channels));
    for (float sample : tone) {
        // Repeats each sample once per channel: with two channels, a, b becomes a, a, b, b.
        interleaved.insert(interleaved.end(), static_cast<std::size_t>(channels), sample);
    }
    WriteOggVorbis(interleaved, channels, kOggQuality, path);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // function returns. Existing content is replaced.
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that can't be opened yields an empty string.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
