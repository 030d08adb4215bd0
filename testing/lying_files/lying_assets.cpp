/*
 * Makes sound and picture files whose headers claim something other than what they hold. Each
 * rewriting function takes the file's bytes by value, overwrites a few header bytes in place and
 * returns the result, leaving the length and the content as they were. PNG and Ogg carry
 * checksums, which are recomputed after the change so that a reader meets the false claim and not
 * a checksum error; WAV has none. Bytes that lack the expected structure raise
 * std::invalid_argument.
 */
#include "testing/lying_files/lying_assets.h"

#include <ogg/ogg.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

constexpr std::size_t kPngSignatureSize = 8;
constexpr std::size_t kOggPageHeaderSize = 27;

// PNG stores numbers highest byte first: 640 becomes 00 00 02 80.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
    }
}

// Overwrites and never grows the string, so at + size must lie within it.
void PutLittleEndian(std::string& bytes, std::size_t at, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes[at + i] = static_cast<char>(value >> (8 * i));
    }
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    // Makes room first, as PutLittleEndian only overwrites.
    bytes.append(static_cast<std::size_t>(size), '\0');
    PutLittleEndian(bytes, bytes.size() - size, value, size);
}

std::uint32_t LittleEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        // Without the cast a byte of 0x80 or more could be sign-extended and spoil the higher
        // bits.
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Where the chunk's body begins in a RIFF WAVE file.
std::size_t WavChunk(const std::string& wav, const char* id) {
    // The chunks start after "RIFF", a 4-byte size and "WAVE".
    std::size_t at = 12;
    while (at + 8 <= wav.size()) {
        if (wav.compare(at, 4, id) == 0) {
            return at + 8;
        }
        const std::uint32_t size = LittleEndianAt(wav, at + 4);
        // Chunks are padded to an even length that their size leaves out: a size of 5 moves on by
        // 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    throw std::invalid_argument(std::string("no WAV chunk ") + id);
}

struct PageSpan {
    std::size_t at = 0;
    std::size_t headerLength = 0;
    std::size_t bodyLength = 0;
};

PageSpan OggPageAt(const std::string& ogg, std::size_t at) {
    if (at + kOggPageHeaderSize > ogg.size() || ogg.compare(at, 4, "OggS") != 0) {
        throw std::invalid_argument("not an Ogg page");
    }
    // Byte 26 counts the segments, and the table after the fixed header has one length byte for
    // each. Two segments of 255 and 10 give a header of 29 bytes and a body of 265.
    PageSpan span{at, kOggPageHeaderSize + static_cast<unsigned char>(ogg[at + 26]), 0};
    for (std::size_t i = kOggPageHeaderSize; i < span.headerLength; ++i) {
        span.bodyLength += static_cast<unsigned char>(ogg[at + i]);
    }
    return span;
}

// The page points into ogg itself, so libogg writes the checksum straight into the string. Call it
// after the last change to the page.
void SetOggChecksum(std::string& ogg, const PageSpan& span) {
    ogg_page page;
    page.header = reinterpret_cast<unsigned char*>(ogg.data() + span.at);
    page.header_len = static_cast<long>(span.headerLength);
    page.body = page.header + span.headerLength;
    page.body_len = static_cast<long>(span.bodyLength);
    ogg_page_checksum_set(&page);
}

// The Vorbis identification header's field at the offset given, rewritten.
std::string WithVorbisField(std::string ogg, std::size_t offset, std::uint32_t value, int size) {
    const PageSpan first = OggPageAt(ogg, 0);
    const std::size_t packet = first.headerLength;
    if (ogg.compare(packet, 7, "\x01vorbis") != 0) {
        throw std::invalid_argument("not an Ogg Vorbis file");
    }
    // The offset counts from the packet's start: 7 bytes of type and "vorbis" and 4 of version put
    // the channels at 11 and the rate at 12.
    PutLittleEndian(ogg, packet + offset, value, size);
    SetOggChecksum(ogg, first);
    return ogg;
}

}  // namespace

std::string PngDeclaring(std::string png, std::uint32_t width, std::uint32_t height) {
    // Skips the signature and the chunk's 4-byte length, so header is 12, where the type "IHDR"
    // stands.
    const std::size_t header = kPngSignatureSize + 4;
    if (png.size() < header + 4 + 13 + 4 || png.compare(header, 4, "IHDR") != 0) {
        throw std::invalid_argument("not a PNG file");
    }
    PutBigEndian(png, header + 4, width);
    PutBigEndian(png, header + 8, height);
    const auto* type = reinterpret_cast<const Bytef*>(png.data() + header);
    // The checksum covers type and data, 17 bytes without the length, and has to follow both size
    // changes.
    PutBigEndian(png, header + 4 + 13, static_cast<std::uint32_t>(crc32(0, type, 4 + 13)));
    return png;
}

std::string WavDeclaringChannels(std::string wav, int channels) {
    // The channel count comes after the 2-byte format tag; the byte rate and frame size keep their
    // old values.
    PutLittleEndian(wav, WavChunk(wav, "fmt ") + 2, static_cast<std::uint32_t>(channels), 2);
    return wav;
}

std::string WavDeclaringRate(std::string wav, std::uint32_t sampleRate) {
    PutLittleEndian(wav, WavChunk(wav, "fmt ") + 4, sampleRate, 4);
    return wav;
}

std::string WavDeclaringData(std::string wav, std::uint32_t dataBytes) {
    // WavChunk returns the body's start, and the size field is the 4 bytes before it.
    PutLittleEndian(wav, WavChunk(wav, "data") - 4, dataBytes, 4);
    return wav;
}

std::string SilentWav(int channels, std::uint32_t sampleRate, int bitsPerSample, double seconds) {
    const auto frameBytes = static_cast<std::uint32_t>(channels * bitsPerSample / 8);
    // The cast drops any part of a frame before multiplying, so the data ends on a whole frame:
    // 0.5 s at 22050 Hz in 16-bit stereo is 11025 * 4 = 44100 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(seconds * sampleRate) * frameBytes;
    std::string wav = "RIFF";
    // 36 is "WAVE" (4), the whole fmt chunk (24) and the data chunk's header (8).
    AppendLittleEndian(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4);
    AppendLittleEndian(wav, 1, 2);  // plain samples
    AppendLittleEndian(wav, static_cast<std::uint32_t>(channels), 2);
    AppendLittleEndian(wav, sampleRate, 4);
    AppendLittleEndian(wav, sampleRate * frameBytes, 4);
    AppendLittleEndian(wav, frameBytes, 2);
    AppendLittleEndian(wav, static_cast<std::uint32_t>(bitsPerSample), 2);
    wav += "data";
    AppendLittleEndian(wav, dataBytes, 4);
    // Unsigned 8-bit samples are silent at 128, signed wider ones at 0.
    wav.append(dataBytes, bitsPerSample == 8 ? '\x80' : '\0');
    return wav;
}

std::string OggDeclaringChannels(std::string ogg, int channels) {
    return WithVorbisField(std::move(ogg), 11, static_cast<std::uint32_t>(channels), 1);
}

std::string OggDeclaringRate(std::string ogg, std::uint32_t sampleRate) {
    return WithVorbisField(std::move(ogg), 12, sampleRate, 4);
}

std::string OggDeclaringLength(std::string ogg, std::int64_t samples) {
    PageSpan page = OggPageAt(ogg, 0);
    // Steps from page to page until one reaches the end of the file; bytes after it that form no
    // page make OggPageAt throw.
    while (page.at + page.headerLength + page.bodyLength < ogg.size()) {
        page = OggPageAt(ogg, page.at + page.headerLength + page.bodyLength);
    }
    // The 8 bytes at 6 are the granule position, which on a Vorbis stream's last page gives its
    // length in samples per channel.
    PutLittleEndian(ogg, page.at + 6, static_cast<std::uint64_t>(samples), 8);
    SetOggChecksum(ogg, page);
    return ogg;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}
