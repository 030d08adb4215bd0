// Bounds on what an asset may be, checked before it is read or decoded, so that a damaged
// or hostile data folder can neither exhaust the memory nor stall a frame.
#pragma once

#include <cstdint>

// Far above the largest file the game ships (the night's music, under 2 MiB); reading a
// file is the first step of every load, so a wrong path cannot eat the memory.
inline constexpr std::int64_t kLargestAssetFile = std::int64_t{64} << 20;
