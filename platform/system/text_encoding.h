// The game's texts and paths are CP932 bytes; SDL and the file system speak UTF-8.
#pragma once

#include <cstddef>
#include <string>

// CP932 bytes to UTF-8; undecodable bytes become '?'. A trailing half character is dropped.
std::string Cp932ToUtf8(const char* bytes, std::size_t length);
// The same for a zero-terminated text; null gives an empty string.
std::string Cp932ToUtf8(const char* text);
