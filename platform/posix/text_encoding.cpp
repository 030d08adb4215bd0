// CP932 to UTF-8 on POSIX systems, through iconv (glibc knows CP932 with its NEC and IBM
// extensions).
#include "platform/system/text_encoding.h"

#include <iconv.h>

#include <cerrno>

namespace {

iconv_t Converter() {
    // Opening a converter loads a gconv module; once per run is enough.
    static iconv_t converter = iconv_open("UTF-8", "CP932");
    return converter;
}

}  // namespace

std::string Cp932ToUtf8(const char* bytes, std::size_t length) {
    std::string result;
    iconv_t converter = Converter();
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::string(bytes, length);
    }
    iconv(converter, nullptr, nullptr, nullptr, nullptr);

    char* in = const_cast<char*>(bytes);
    std::size_t inLeft = length;
    char buffer[256];
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
        result.append(buffer, out - buffer);
        if (converted != static_cast<std::size_t>(-1)) {
            continue;
        }
        if (errno == E2BIG) {
            continue;
        }
        if (errno == EILSEQ) {
            result.push_back('?');
            ++in;
            --inLeft;
            continue;
        }
        break;  // EINVAL: the text ends in the middle of a character
    }
    return result;
}

std::string Cp932ToUtf8(const char* text) {
    return text == nullptr ? std::string()
                           : Cp932ToUtf8(text, std::char_traits<char>::length(text));
}
