// CP932 to UTF-8 in a browser, through its TextDecoder. Emscripten's iconv cannot open
// CP932, and its SHIFT_JIS turns away the NEC and IBM extensions; the browser's
// "shift_jis" is the WHATWG decoder, which is CP932 with both.
#include "platform/system/text_encoding.h"

#include <emscripten.h>

#include <climits>

// Writes at most `capacity` bytes of UTF-8, zero included, and returns the count without
// the zero. Streaming leaves a half character at the end unread, and the decoder is then
// flushed to forget it, so a cut text loses its last half character as on the other
// systems. The decoder marks each undecodable byte run with U+FFFD; '?' stands for it, as
// elsewhere.
// clang-format off
EM_JS(int, DecodeCp932, (const char* bytes, int length, char* utf8, int capacity), {
    if (!Module["cp932Decoder"]) {
        Module["cp932Decoder"] = new TextDecoder("shift_jis");
    }
    const decoder = Module["cp932Decoder"];
    const text = decoder.decode(HEAPU8.subarray(bytes, bytes + length), {stream: true});
    decoder.decode();
    return stringToUTF8(text.replaceAll(String.fromCharCode(0xFFFD), "?"), utf8, capacity);
});
// clang-format on

std::string Cp932ToUtf8(const char* bytes, std::size_t length) {
    if (bytes == nullptr || length == 0 || length > INT_MAX / 4) {
        return std::string();
    }
    // One CP932 byte never gives more than three bytes of UTF-8 (half-width katakana);
    // two bytes give one character of at most three.
    std::string text(length * 3 + 1, '\0');
    const int written =
        DecodeCp932(bytes, static_cast<int>(length), text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string Cp932ToUtf8(const char* text) {
    return text == nullptr ? std::string()
                           : Cp932ToUtf8(text, std::char_traits<char>::length(text));
}
