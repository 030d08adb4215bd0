#include "platform/spoken_pieces.h"

#include <cstring>

namespace {

// An ordinary voice says about 14 Latin letters a second (some 170 words a minute), and
// about 7 Japanese letters, a kanji often two syllables and a kana one.
constexpr int kNarrowLetterMs = 70;
constexpr int kWideLetterMs = 140;
constexpr int kPauseAfterPieceMs = 300;

// The bytes a letter takes, read from its first byte.
int LetterBytes(unsigned char first, TextBytes bytes) {
    if (first < 0x80) {
        return 1;
    }
    if (bytes == TextBytes::kCp932) {
        // Half-width katakana stand alone; every other byte from 0x81 leads a pair.
        return first >= 0xA1 && first <= 0xDF ? 1 : 2;
    }
    return first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
}

}  // namespace

std::string FilledIn(const std::string& text, const char* conversion, const std::string& value) {
    const std::size_t conversionLength = std::strlen(conversion);
    std::string filled;
    bool valueFilledIn = false;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.compare(at, 2, "%%") == 0) {
            filled += '%';
            at += 2;
        } else if (!valueFilledIn && text.compare(at, conversionLength, conversion) == 0) {
            filled += value;
            valueFilledIn = true;
            at += conversionLength;
        } else {
            filled += text[at];
            ++at;
        }
    }
    return filled;
}

int ExpectedPieceMilliseconds(const std::string& piece, TextBytes bytes) {
    int milliseconds = kPauseAfterPieceMs;
    std::size_t at = 0;
    while (at < piece.size()) {
        const unsigned char first = static_cast<unsigned char>(piece[at]);
        milliseconds += first < 0x80 ? kNarrowLetterMs : kWideLetterMs;
        at += static_cast<std::size_t>(LetterBytes(first, bytes));
    }
    return milliseconds;
}
