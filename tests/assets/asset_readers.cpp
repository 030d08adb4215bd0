/*
 * Turns picture and sound files into plain vectors that tests can index. Each reader starts from
 * an empty result and returns an empty one when a library call fails, so a caller checks the width
 * or the channels before touching the data. Library surfaces and buffers are released before
 * returning, and the result holds its own copy.
 */
#include "tests/assets/asset_readers.h"

#include <SDL.h>
#include <SDL_image.h>
#include <vorbis/vorbisfile.h>

#include <cstring>

std::string DataPath(const std::string& relative) {
    return std::string(HOSHIMI_DATA_DIR) + "/" + relative;
}

float RgbaPicture::Luminance(int x, int y) const {
    const uint8_t* p = At(x, y);
    return (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]) / 255.0f;
}

RgbaPicture ReadPicture(const std::string& path) {
    RgbaPicture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return picture;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return picture;
    }
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // Rows are copied one by one because a surface's pitch may be larger than w * 4, while At()
    // counts on rows without padding.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&picture.pixels[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

DecodedAudio DecodeOggVorbis(const std::string& path) {
    DecodedAudio audio;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        return audio;
    }
    vorbis_info* info = ov_info(&file, -1);
    int channels = info->channels;
    audio.sampleRate = static_cast<int>(info->rate);
    int section = 0;
    while (true) {
        float** pcm = nullptr;
        long frames = ov_read_float(&file, &pcm, 4096, &section);
        // A negative count is an error or a gap in the stream. What was decoded so far is dropped,
        // so a damaged file cannot pass for a shorter one.
        if (frames < 0) {
            ov_clear(&file);
            return DecodedAudio{};
        }
        if (frames == 0) {
            break;
        }
        // The library gives one array per channel; in stereo, frame i of a block becomes two
        // neighbouring samples, left then right.
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < channels; ++c) {
                audio.samples.push_back(pcm[c][i]);
            }
        }
    }
    audio.channels = channels;
    ov_clear(&file);
    return audio;
}

DecodedAudio ReadPcmWav(const std::string& path) {
    DecodedAudio audio;
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &wavFormat, &buffer, &length) == nullptr) {
        return audio;
    }
    if (wavFormat.format == AUDIO_S16LSB) {
        audio.sampleRate = wavFormat.freq;
        audio.channels = wavFormat.channels;
        size_t count = length / 2;
        audio.samples.resize(count);
        for (size_t i = 0; i < count; ++i) {
            int16_t value;
            std::memcpy(&value, buffer + i * 2, 2);
            // Dividing by 32768 maps -32768 to exactly -1 and 16384 to 0.5; the top value, 32767,
            // stays just under 1.
            audio.samples[i] = value / 32768.0f;
        }
    }
    SDL_FreeWAV(buffer);
    return audio;
}
