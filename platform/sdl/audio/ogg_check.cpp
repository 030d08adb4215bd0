// Turning away cut or damaged Ogg files before a decoder plays them up to the damage.
#include "platform/sdl/audio/ogg_check.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kPageHeaderSize = 27;
constexpr unsigned char kEndOfStream = 0x04;

// Ogg's CRC-32: polynomial 0x04c11db7, not reflected, no final inversion.
std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n << 24;
        for (int k = 0; k < 8; ++k) {
            c = (c & 0x80000000u) ? (c << 1) ^ 0x04c11db7u : c << 1;
        }
        table[n] = c;
    }
    return table;
}

// The page's checksum, computed with its own checksum field read as zero.
std::uint32_t PageCrc(const unsigned char* page, std::size_t length) {
    static const std::array<std::uint32_t, 256> table = MakeCrcTable();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char byte = (i >= 22 && i < 26) ? 0 : page[i];
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xff];
    }
    return crc;
}

std::uint32_t LittleEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

}  // namespace

// libvorbisfile plays a cut or damaged file up to the damage without a word, so the pages
// are walked here: each whole, each checksum right, the last one closing the stream.
bool CheckOggStructure(const std::string& bytes, std::string& reason) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t at = 0;
    bool endOfStream = false;
    while (at < bytes.size()) {
        const std::size_t left = bytes.size() - at;
        if (left >= 4 && std::memcmp(data + at, "OggS", 4) != 0) {
            reason = at == 0 ? "not an Ogg file" : "damaged Ogg page";
            return false;
        }
        if (left < kPageHeaderSize) {
            reason = "file is cut short";
            return false;
        }
        const std::size_t segments = data[at + 26];
        if (bytes.size() - at - kPageHeaderSize < segments) {
            reason = "file is cut short";
            return false;
        }
        std::size_t length = kPageHeaderSize + segments;
        for (std::size_t i = 0; i < segments; ++i) {
            length += data[at + kPageHeaderSize + i];
        }
        if (length > bytes.size() - at) {
            reason = "file is cut short";
            return false;
        }
        if (PageCrc(data + at, length) != LittleEndian(data + at + 22)) {
            reason = "damaged Ogg page";
            return false;
        }
        endOfStream = (data[at + 5] & kEndOfStream) != 0;
        at += length;
    }
    if (!endOfStream) {
        reason = bytes.empty() ? "empty file" : "file is cut short";
        return false;
    }
    return true;
}
