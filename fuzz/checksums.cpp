/*
 * Recomputes the checksums inside PNG and Ogg data, so that changed bytes still pass a reader's
 * checksum test. Each function works on its own copy, walks it from the front piece by piece and
 * stops at the first piece that does not fit, leaving the remainder as it was.
 */
#include "fuzz/checksums.h"

#include <ogg/ogg.h>
#include <zlib.h>

#include <cstdint>

namespace {

constexpr std::size_t kPngSignatureSize = 8;
constexpr std::size_t kOggPageHeaderSize = 27;

// The caller makes sure four bytes are there. The unsigned cast keeps bytes from 0x80 up from
// sign-extending over the others.
std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

}  // namespace

std::string WithPngChecksumsRepaired(std::string png) {
    std::size_t at = kPngSignatureSize;
    // A chunk takes 12 bytes besides its data: length, type and CRC, four each.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = BigEndianAt(png, at);
        // Subtracting from the size cannot wrap, as the loop condition holds, whereas adding to a
        // huge length could.
        if (length > png.size() - at - 12) {
            break;
        }
        const auto* typed = reinterpret_cast<const Bytef*>(png.data() + at + 4);
        // The CRC covers the type and the data but not the length field, hence the extra 4.
        const auto crc = static_cast<std::uint32_t>(crc32(0, typed, length + 4));
        for (int i = 0; i < 4; ++i) {
            png[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
        }
        at += 12 + length;
    }
    return png;
}

std::string WithOggChecksumsRepaired(std::string ogg) {
    std::size_t at = 0;
    while (at + kOggPageHeaderSize <= ogg.size() && ogg.compare(at, 4, "OggS") == 0) {
        // Byte 26 counts the entries of the segment table after the fixed header, and the body is
        // as long as their sum: 255, 255 and 10 make 520.
        const std::size_t segments = static_cast<unsigned char>(ogg[at + 26]);
        const std::size_t headerLength = kOggPageHeaderSize + segments;
        if (headerLength > ogg.size() - at) {
            break;
        }
        std::size_t bodyLength = 0;
        for (std::size_t i = kOggPageHeaderSize; i < headerLength; ++i) {
            bodyLength += static_cast<unsigned char>(ogg[at + i]);
        }
        if (bodyLength > ogg.size() - at - headerLength) {
            break;
        }
        ogg_page page;
        // The page points into ogg itself, so the new checksum is written straight into the string
        // returned.
        page.header = reinterpret_cast<unsigned char*>(ogg.data() + at);
        page.header_len = static_cast<long>(headerLength);
        page.body = page.header + headerLength;
        page.body_len = static_cast<long>(bodyLength);
        ogg_page_checksum_set(&page);
        at += headerLength + bodyLength;
    }
    return ogg;
}
