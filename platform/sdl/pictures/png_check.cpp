// Turning away cut or damaged PNG files before libpng complains of them on its own.
#include "platform/sdl/pictures/png_check.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/asset_limits.h"

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

std::uint32_t Crc(const unsigned char* data, std::size_t length) {
    static const std::array<std::uint32_t, 256> table = MakeCrcTable();
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = 0; i < length; ++i) {
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    }
    return crc ^ 0xffffffffu;
}

std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | bytes[3];
}

constexpr std::size_t kHeaderLength = 13;

// Whether the picture the header chunk declares is one the game could use: it is read
// before anything is decoded, so a small file declaring a huge picture costs nothing.
bool CheckDeclaredSize(const unsigned char* header, std::string& reason) {
    const std::int64_t width = BigEndian(header);
    const std::int64_t height = BigEndian(header + 4);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    if (width == 0 || height == 0) {
        reason = "declares an empty picture (" + size + ")";
        return false;
    }
    if (width > kLargestPictureSide || height > kLargestPictureSide) {
        reason = "declares a picture of " + size + " pixels, more than " +
                 std::to_string(kLargestPictureSide) + " a side";
        return false;
    }
    if (width * height > kLargestPicturePixels) {
        reason = "declares a picture of " + size + " pixels, more than " +
                 std::to_string(kLargestPicturePixels) + " in all";
        return false;
    }
    return true;
}

}  // namespace

// libpng prints its own complaints on stderr before SDL_image can report a broken file,
// so damaged files are turned away here, where the reason can be given in one line; so is
// a picture whose header declares more than the game could ever draw, before it is decoded.
bool CheckPngStructure(const std::string& bytes, std::string& reason) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) {
        reason = "not a PNG file";
        return false;
    }
    std::size_t at = sizeof kSignature;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = BigEndian(data + at);
        if (length > bytes.size() - at - 12) {
            break;
        }
        const unsigned char* type = data + at + 4;
        if (Crc(type, length + 4) != BigEndian(type + 4 + length)) {
            reason = "damaged PNG file (checksum mismatch)";
            return false;
        }
        const bool first = at == sizeof kSignature;
        if (first && (std::memcmp(type, "IHDR", 4) != 0 || length != kHeaderLength)) {
            reason = "damaged PNG file (no header chunk)";
            return false;
        }
        if (first && !CheckDeclaredSize(type + 4, reason)) {
            return false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) {
            return true;
        }
        at += 12 + length;
    }
    reason = "truncated PNG file";
    return false;
}
