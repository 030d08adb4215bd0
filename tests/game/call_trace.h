// A whole recorded run as one string of bytes, every call with its arguments, text and
// handles and every frame's end, so that two runs can be compared byte for byte, and its
// 64-bit FNV-1a digest, short enough to keep in a test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "testing/recording/recording_platform.h"

std::string CallTrace(const std::vector<recording::Frame>& frames);
std::uint64_t TraceDigest(const std::string& trace);
