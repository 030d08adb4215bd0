/*
 * Walks the chunks of a RIFF file held in memory to learn its channels, sample rate and playing
 * time without decoding a sample. The walk only notes where the fmt fields lie and what size the
 * data chunk claims; the length is worked out afterwards, so the two chunks may come in either
 * order.
 */
#include "platform/sdl/audio/wav_declaration.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint32_t kShortestFmtChunk = 16;

std::uint32_t LittleEndian(const unsigned char* bytes, int size) {
    std::uint32_t value = 0;
    // Starts at the last, most significant byte: 44 AC 00 00 gives 0xAC44, which is 44100.
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

}  // namespace

bool LooksLikeWav(const std::string& bytes) {
    return bytes.size() >= kRiffHeaderSize && bytes.compare(0, 4, "RIFF") == 0 &&
           bytes.compare(8, 4, "WAVE") == 0;
}

bool ReadWavDeclaration(const std::string& bytes, DeclaredSound& sound, std::string& reason) {
    if (!LooksLikeWav(bytes)) {
        reason = "not a WAV file";
        return false;
    }
    sound = DeclaredSound{};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* format = nullptr;
    std::uint64_t dataBytes = 0;
    bool dataFound = false;
    // Kept in 64 bits so that a chunk size near 4 GiB moves past the end and stops the walk
    // instead of wrapping round.
    std::uint64_t at = kRiffHeaderSize;
    while (at + kChunkHeaderSize <= bytes.size() && !(format != nullptr && dataFound)) {
        const unsigned char* chunk = data + at;
        const std::uint32_t size = LittleEndian(chunk + 4, 4);
        const std::uint64_t held = bytes.size() - at - kChunkHeaderSize;
        // The last field read below ends at byte 16 of the chunk, so that many must really be
        // there.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= kShortestFmtChunk &&
            held >= kShortestFmtChunk) {
            format = chunk + kChunkHeaderSize;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            dataBytes = size;
            // A chunk declaring 1000 bytes with 600 left in the file is 400 short.
            sound.missingBytes = size > held ? size - held : 0;
            dataFound = true;
        }
        // Chunks are padded to an even length.
        at += kChunkHeaderSize + std::uint64_t{size} + (size & 1);
    }
    if (format == nullptr || !dataFound) {
        reason = "damaged WAV file (no fmt or data chunk)";
        return false;
    }
    sound.channels = static_cast<int>(LittleEndian(format + 2, 2));
    sound.sampleRate = LittleEndian(format + 4, 4);
    const std::uint32_t bitsPerSample = LittleEndian(format + 14, 2);
    if (bitsPerSample == 0) {
        reason = "damaged WAV file (0 bits a sample)";
        return false;
    }
    // Exact for plain samples; compressed ones (ADPCM at 4 bits) decode to no more.
    if (sound.channels > 0 && sound.sampleRate > 0) {
        // For example, 176400 bytes of 16-bit stereo are 44100 frames, one second at 44100 Hz.
        const double frames = static_cast<double>(dataBytes) * 8 /
                              (static_cast<double>(bitsPerSample) * sound.channels);
        sound.seconds = frames / static_cast<double>(sound.sampleRate);
    }
    return true;
}
