// The game's screen: every picture, position and bound of the game is in these pixels.
#pragma once

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
