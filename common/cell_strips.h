// How the game's strips are cut into cells: one row of square cells each. The game cuts
// them, the asset generator draws them, and the tests and benchmarks check and load them
// by these counts and sizes.
#pragma once

// The boy walks through three cells and stands in the fourth; the girl walks in the first
// of her two and stands in the second. Both are drawn in 32x32 cells.
inline constexpr int kWalkerCellSize = 32;
inline constexpr int kBoyCellCount = 4;
inline constexpr int kGirlCellCount = 2;

// A star twinkles through four 16x16 cells; a shooting star crosses eight 64x64 cells.
inline constexpr int kStarCellCount = 4;
inline constexpr int kStarCellSize = 16;
inline constexpr int kShootingStarCellCount = 8;
inline constexpr int kShootingStarCellSize = 64;
