// Decoding an Ogg Vorbis clip a slice at a time, so a long clip plays at once.
#include "platform/sdl/audio/ogg_clip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/asset_limits.h"
#include "platform/sdl/audio/declared_sound.h"

namespace {

// Decoded before the load returns, and kept ahead of playback afterwards.
constexpr double kLeadSeconds = 1.0;
// Decoded at least per frame: at 60 frames a second, six times as fast as it plays.
constexpr double kSliceSeconds = 0.1;
constexpr int kReadBytes = 16384;

struct MemoryFile {
    std::string bytes;
    std::size_t position = 0;
};

std::size_t ReadMemory(void* destination, std::size_t size, std::size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    const std::size_t wanted = size * count;
    const std::size_t available = file->bytes.size() - file->position;
    const std::size_t taken = std::min(wanted, available);
    std::memcpy(destination, file->bytes.data() + file->position, taken);
    file->position += taken;
    return size == 0 ? 0 : taken / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(file->position);
    } else if (whence == SEEK_END) {
        base = static_cast<ogg_int64_t>(file->bytes.size());
    }
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(file->bytes.size())) {
        return -1;
    }
    file->position = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryFile*>(source)->position);
}

double SecondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

class OggClipDecoder {
public:
    OggClipDecoder() = default;
    OggClipDecoder(const OggClipDecoder&) = delete;
    OggClipDecoder& operator=(const OggClipDecoder&) = delete;

    ~OggClipDecoder() {
        if (stream) {
            SDL_FreeAudioStream(stream);
        }
        if (opened) {
            ov_clear(&vorbis);
        }
    }

    // Opens the file and sizes the chunk; false with the reason when it cannot, refused
    // set when the file itself is at fault rather than this way of decoding it.
    bool Open(std::string bytes, bool& refused, std::string& reason);
    // Decodes until `target` bytes of the chunk are filled or the clip ends; false at its end.
    bool DecodeUntil(std::size_t target);

    MemoryFile file;
    OggVorbis_File vorbis{};
    bool opened = false;
    SDL_AudioStream* stream = nullptr;
    Mix_Chunk* chunk = nullptr;
    std::size_t filled = 0;
    std::size_t frameBytes = 0;
    std::size_t bytesPerSecond = 0;
    double loadedAt = 0.0;
};

bool OggClipDecoder::Open(std::string bytes, bool& refused, std::string& reason) {
    file.bytes = std::move(bytes);
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) != 0) {
        reason = "not an Ogg Vorbis stream";
        return false;
    }
    opened = true;
    int mixerRate = 0;
    Uint16 mixerFormat = 0;
    int mixerChannels = 0;
    const vorbis_info* info = ov_info(&vorbis, -1);
    const ogg_int64_t frames = ov_pcm_total(&vorbis, -1);
    if (Mix_QuerySpec(&mixerRate, &mixerFormat, &mixerChannels) == 0 || info == nullptr ||
        frames < 0 || mixerFormat != AUDIO_S16SYS) {
        reason = "cannot be decoded in slices";
        return false;
    }
    // The chunk is sized from what the stream declares: the caller read the pages' own
    // headers, and libvorbisfile's reading of them must pass the same bounds.
    DeclaredSound declared;
    declared.sampleRate = info->rate;
    declared.channels = info->channels;
    declared.seconds = info->rate > 0 ? static_cast<double>(frames) / info->rate : 0.0;
    if (!CheckDeclaredSound(declared, kLongestClipSeconds, "a sound clip", reason)) {
        refused = true;
        return false;
    }
    stream = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                static_cast<int>(info->rate), mixerFormat,
                                static_cast<Uint8>(mixerChannels), mixerRate);
    if (stream == nullptr) {
        reason = SDL_GetError();
        return false;
    }
    frameBytes = static_cast<std::size_t>(mixerChannels) * 2;
    const auto mixerFrames = static_cast<std::uint64_t>(frames) * mixerRate / info->rate;
    if (mixerFrames * frameBytes > std::numeric_limits<int>::max()) {
        reason = "too long to hold decoded";
        refused = true;
        return false;
    }
    const std::size_t size = mixerFrames * frameBytes;
    // Zeroed: should playback ever overtake the decoding, it hears silence, not noise.
    auto* samples = static_cast<Uint8*>(SDL_calloc(size == 0 ? 1 : size, 1));
    chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (samples == nullptr || chunk == nullptr) {
        SDL_free(samples);
        SDL_free(chunk);
        chunk = nullptr;
        reason = "out of memory";
        refused = true;
        return false;
    }
    chunk->allocated = 1;
    chunk->abuf = samples;
    chunk->alen = static_cast<Uint32>(size);
    chunk->volume = MIX_MAX_VOLUME;
    bytesPerSecond = static_cast<std::size_t>(mixerRate) * frameBytes;
    loadedAt = SecondsNow();
    return true;
}

bool OggClipDecoder::DecodeUntil(std::size_t target) {
    // The stream hands out whole sample frames only.
    target = std::min<std::size_t>(target - target % frameBytes, chunk->alen);
    char buffer[kReadBytes];
    while (filled < target) {
        const int got =
            SDL_AudioStreamGet(stream, chunk->abuf + filled, static_cast<int>(target - filled));
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
            continue;
        }
        int section = 0;
        const long read = ov_read(&vorbis, buffer, sizeof buffer,
                                  SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
        if (read == OV_HOLE) {
            continue;
        }
        if (read <= 0) {
            // The end, or damage past which nothing can be read: what remains stays silent.
            SDL_AudioStreamFlush(stream);
            const int rest = SDL_AudioStreamGet(stream, chunk->abuf + filled,
                                                static_cast<int>(chunk->alen - filled));
            filled += static_cast<std::size_t>(std::max(rest, 0));
            return false;
        }
        if (SDL_AudioStreamPut(stream, buffer, static_cast<int>(read)) != 0) {
            return false;
        }
    }
    return filled < chunk->alen;
}

void OggClipDeleter::operator()(OggClipDecoder* decoder) const {
    delete decoder;
}

bool LooksLikeOgg(const std::string& bytes) {
    return bytes.compare(0, 4, "OggS") == 0;
}

Mix_Chunk* StartOggClip(std::string bytes, OggClipRest& rest, bool& refused, std::string& reason) {
    OggClipRest decoder(new OggClipDecoder);
    if (!decoder->Open(std::move(bytes), refused, reason)) {
        return nullptr;
    }
    const auto lead = static_cast<std::size_t>(kLeadSeconds * decoder->bytesPerSecond);
    Mix_Chunk* chunk = decoder->chunk;
    if (decoder->DecodeUntil(lead)) {
        rest = std::move(decoder);
    }
    return chunk;
}

bool DecodeMore(OggClipDecoder& rest) {
    const double elapsed = SecondsNow() - rest.loadedAt;
    const auto ahead = static_cast<std::size_t>((elapsed + kLeadSeconds) * rest.bytesPerSecond);
    const auto slice = static_cast<std::size_t>(kSliceSeconds * rest.bytesPerSecond);
    return rest.DecodeUntil(std::max(ahead, rest.filled + slice));
}
