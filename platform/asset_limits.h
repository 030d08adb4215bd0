// Bounds on what an asset may be, checked before it is read or decoded, so that a damaged
// or hostile data folder can neither exhaust the memory nor stall a frame. A modded,
// downloaded or damaged file may be small and valid yet declare something enormous in its
// header: each load reads what the header declares and turns the file away against these
// bounds before it allocates or decodes anything.
#pragma once

#include <cstdint>

// Far above the largest file the game ships (the night's music, under 2 MiB); reading a
// file is the first step of every load, so a wrong path cannot eat the memory.
inline constexpr std::int64_t kLargestAssetFile = std::int64_t{64} << 20;

// The widest picture the game draws is a 640x480 screen and the longest cell strip 8 cells
// of 64 (512 wide): 4096 leaves any modded picture room for several screens a side, and
// is a texture side every renderer the game runs on accepts.
inline constexpr std::int64_t kLargestPictureSide = 4096;
// 2048x2048, thirteen screens: 16 MiB once decoded as 32-bit pixels, and a load holds it
// at most four times over (decoded, converted, two textures), so about 64 MiB at worst,
// and decoding it takes tens of milliseconds, not seconds.
inline constexpr std::int64_t kLargestPicturePixels = std::int64_t{2048} * 2048;

// From the telephone's 8 kHz to the studio's 192 kHz: every rate a sound file is really
// recorded at. Outside it a header lies, and resampling to the mixer's rate from an absurd
// one would multiply (or shrink to nothing) what the file holds.
inline constexpr std::int64_t kLowestSampleRate = 8000;
inline constexpr std::int64_t kHighestSampleRate = 192000;
// 7.1 surround, the most SDL's audio conversion knows how to fold down to the mixer's.
inline constexpr int kMostSoundChannels = 8;

// A clip is held decoded in memory, 176 400 bytes a second at the mixer's 44.1 kHz 16-bit
// stereo: five minutes is about 53 MB, over five times the longest clip the game plays
// (the night's music, under a minute, looped). Longer is a lying header or a song.
inline constexpr double kLongestClipSeconds = 5 * 60;
// Music is streamed from its file while it plays, so its length costs no memory; an hour
// is far past any track a two-minute night loops, and a header declaring more is lying.
inline constexpr double kLongestMusicSeconds = 60 * 60;
