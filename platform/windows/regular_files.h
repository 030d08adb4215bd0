// Opening a file the game reads, and saying what the name is when it is not a file.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// Opens the name for reading with CreateFileW, which does not wait on a device or a pipe,
// and checks through the same handle that it is a file on a disk: not a device (CON, NUL,
// COM1), a pipe or a folder. The handle with the file's size, or INVALID_HANDLE_VALUE with
// the reason: the system's words, or what the name is ("a folder, not a regular file").
// GetLastError() is the open's own error when the open failed.
HANDLE OpenRegularFile(const std::wstring& path, std::int64_t& size, std::string& reason);
