#include "platform/sdl/audio/ogg_declaration.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/asset_limits.h"

namespace {

constexpr std::size_t kPageHeaderSize = 27;
constexpr unsigned char kBeginningOfStream = 0x02;
constexpr unsigned char kEndOfStream = 0x04;
// The identification headers, each the only packet of its stream's first page.
constexpr char kVorbisMagic[] = "\x01vorbis";
constexpr std::size_t kVorbisHeaderSize = 30;
constexpr char kOpusMagic[] = "OpusHead";
constexpr std::size_t kOpusHeaderSize = 19;
// Opus decodes at 48 kHz whatever rate it was recorded at, and counts granules in it.
constexpr std::int64_t kOpusDecodingRate = 48000;

std::uint64_t LittleEndian(const unsigned char* bytes, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

// One logical stream of the file; chained streams follow one another.
struct Link {
    std::uint32_t serial = 0;
    const char* codec = "";
    std::int64_t sampleRate = 0;
    std::int64_t granuleRate = 0;
    int channels = 0;
    std::int64_t lastGranule = -1;
    bool ended = false;
};

// The format declared by a stream's first packet; false for a codec this does not know.
bool ReadIdentification(const unsigned char* packet, std::size_t length, Link& link) {
    if (length >= kVorbisHeaderSize && std::memcmp(packet, kVorbisMagic, 7) == 0) {
        link.codec = "Vorbis";
        link.channels = packet[11];
        link.sampleRate = static_cast<std::int64_t>(LittleEndian(packet + 12, 4));
        link.granuleRate = link.sampleRate;
        return true;
    }
    if (length >= kOpusHeaderSize && std::memcmp(packet, kOpusMagic, 8) == 0) {
        link.codec = "Opus";
        link.channels = packet[9];
        // The header's input rate only says what the sound was recorded at, for a player's
        // information; the decoder gives 48 kHz whatever it says.
        link.sampleRate = kOpusDecodingRate;
        link.granuleRate = kOpusDecodingRate;
        return true;
    }
    return false;
}

Link* OpenLinkOf(std::vector<Link>& links, std::uint32_t serial) {
    for (auto link = links.rbegin(); link != links.rend(); ++link) {
        if (link->serial == serial && !link->ended) {
            return &*link;
        }
    }
    return nullptr;
}

bool SameFormat(const Link& first, const Link& other) {
    return std::strcmp(first.codec, other.codec) == 0 && first.sampleRate == other.sampleRate &&
           first.channels == other.channels;
}

std::string FormatOf(const Link& link) {
    return std::string(link.codec) + " at " + std::to_string(link.sampleRate) + " Hz with " +
           std::to_string(link.channels) + (link.channels == 1 ? " channel" : " channels");
}

}  // namespace

bool ReadOggDeclaration(const std::string& bytes, DeclaredSound& sound, std::string& reason) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::vector<Link> links;
    std::size_t at = 0;
    while (at + kPageHeaderSize <= bytes.size()) {
        const unsigned char* page = data + at;
        const std::size_t segments = page[26];
        if (bytes.size() - at - kPageHeaderSize < segments) {
            break;
        }
        std::size_t bodyLength = 0;
        for (std::size_t i = 0; i < segments; ++i) {
            bodyLength += page[kPageHeaderSize + i];
        }
        const unsigned char* body = page + kPageHeaderSize + segments;
        if (bodyLength > bytes.size() - at - kPageHeaderSize - segments) {
            break;
        }
        const auto serial = static_cast<std::uint32_t>(LittleEndian(page + 14, 4));
        Link link;
        link.serial = serial;
        if ((page[5] & kBeginningOfStream) != 0 && ReadIdentification(body, bodyLength, link)) {
            links.push_back(link);
        }
        if (Link* open = OpenLinkOf(links, serial)) {
            // -1 marks a page on which no packet ends; any other negative value is damage.
            const auto granule = static_cast<std::int64_t>(LittleEndian(page + 6, 8));
            if (granule >= 0) {
                open->lastGranule = granule;
            }
            open->ended = (page[5] & kEndOfStream) != 0;
        }
        at += kPageHeaderSize + segments + bodyLength;
    }
    if (links.empty()) {
        reason = "not an Ogg Vorbis or Opus stream";
        return false;
    }
    sound = DeclaredSound{};
    const Link& first = links.front();
    sound.sampleRate = first.sampleRate;
    sound.channels = first.channels;
    for (const Link& link : links) {
        if (link.lastGranule < 0) {
            reason = "its length cannot be read from its last page";
            return false;
        }
        // The decoders set up their output from the first stream and keep it: a stream
        // of another format would play garbled or at the wrong speed.
        if (!SameFormat(first, link)) {
            reason = "its chained streams change format (" + FormatOf(first) + ", then " +
                     FormatOf(link) + ")";
            return false;
        }
        if (link.granuleRate > 0) {
            sound.seconds += static_cast<double>(link.lastGranule) / link.granuleRate;
        }
    }
    return true;
}
