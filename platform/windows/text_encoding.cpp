// CP932 to UTF-8 on Windows: code page 932 is Windows' own Shift_JIS, with the NEC and
// IBM extensions, so the system's table decodes the game's texts as they were written.
#include "platform/system/text_encoding.h"

#include <windows.h>

#include "platform/windows/wide_text.h"

namespace {

constexpr UINT kShiftJis = 932;

// The UTF-16 of one CP932 character, or false when the bytes are not one.
bool DecodeCharacter(const char* bytes, int length, std::wstring& wide) {
    wchar_t character[2];
    const int count =
        MultiByteToWideChar(kShiftJis, MB_ERR_INVALID_CHARS, bytes, length, character, 2);
    if (count <= 0) {
        return false;
    }
    wide.append(character, static_cast<std::size_t>(count));
    return true;
}

// One character at a time, so that an undecodable byte becomes '?' on its own, as iconv
// makes it on the other systems; the texts are short lines and paths.
std::wstring DecodeByCharacter(const char* bytes, std::size_t length) {
    std::wstring wide;
    std::size_t at = 0;
    while (at < length) {
        const bool lead = IsDBCSLeadByteEx(kShiftJis, static_cast<BYTE>(bytes[at]));
        if (lead && at + 1 == length) {
            break;  // the text ends in the middle of a character
        }
        const int size = lead ? 2 : 1;
        if (DecodeCharacter(bytes + at, size, wide)) {
            at += static_cast<std::size_t>(size);
        } else {
            wide.push_back(L'?');
            ++at;
        }
    }
    return wide;
}

}  // namespace

std::string Cp932ToUtf8(const char* bytes, std::size_t length) {
    return Utf8FromWide(DecodeByCharacter(bytes, length));
}

std::string Cp932ToUtf8(const char* text) {
    return text == nullptr ? std::string()
                           : Cp932ToUtf8(text, std::char_traits<char>::length(text));
}
