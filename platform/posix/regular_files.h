// Opening a name the game reads in a way that cannot wait on it, and saying what the name
// is when it turns out not to be a regular file.
#pragma once

#include <sys/stat.h>

#include <string>

// Opens the name with the flags given (O_RDONLY, O_RDWR | O_CREAT, ...) and mode, adding
// O_NONBLOCK so that a named pipe without a writer or a slow device cannot hold the open,
// and O_NOCTTY and O_CLOEXEC; then checks through the same descriptor that it is a regular
// file, so a name swapped after the check cannot slip through. A link to a regular file is
// one. The descriptor with its status, or -1 with the reason: the system's own words, or
// what the name is ("a named pipe, not a regular file"); errno is the open's own error, or
// EINVAL for a name that opened but is no regular file.
int OpenRegularFile(const std::string& path, int flags, mode_t mode, struct stat& status,
                    std::string& reason);
