// UTF-8 and UTF-16 side by side: the game speaks UTF-8, Windows' file and window calls
// speak UTF-16.
#pragma once

#include <string>

// UTF-8 to UTF-16; ill-formed bytes become U+FFFD.
std::wstring WideFromUtf8(const std::string& utf8);
// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf8FromWide(const std::wstring& wide);
// The folder the running exe lives in, without a trailing backslash.
std::wstring ExeFolder();
