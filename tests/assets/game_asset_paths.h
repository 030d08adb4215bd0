// Every file the game reads, grouped by how it is loaded. In a file compiled with
// -fexec-charset=CP932 the paths become the same Shift_JIS bytes the game passes.
#pragma once

#include "common/asset_paths.h"
#include "common/cell_strips.h"

inline constexpr const char* kGamePictures[] = {
    kTitlePicturePath,      kInstructionPicture1Path, kInstructionPicture2Path,
    kGoodEndingPicturePath, kBadEndingPicturePath,    kNightSkyPicturePath,
    kDawnSkyPicturePath,    kGroundPicturePath,
};

struct CellStrip {
    const char* name;
    const char* path;
    int cells;
    int cellWidth;
    int cellHeight;
};

// Every strip is one row of cells.
inline constexpr CellStrip kGameCellStrips[] = {
    {"star", kStarStripPath, kStarCellCount, kStarCellSize, kStarCellSize},
    {"shooting_star", kShootingStarStripPath, kShootingStarCellCount, kShootingStarCellSize,
     kShootingStarCellSize},
    {"boy_left", kBoyLeftStripPath, kBoyCellCount, kWalkerCellSize, kWalkerCellSize},
    {"boy_right", kBoyRightStripPath, kBoyCellCount, kWalkerCellSize, kWalkerCellSize},
    {"girl_left", kGirlLeftStripPath, kGirlCellCount, kWalkerCellSize, kWalkerCellSize},
    {"girl_right", kGirlRightStripPath, kGirlCellCount, kWalkerCellSize, kWalkerCellSize},
};

inline constexpr const char* kGameSoundClips[] = {
    kConfirmSoundPath,       kMainMusicPath,      kAffectionUpSoundPath,
    kAffectionDownSoundPath, kReplyMoveSoundPath, kReplyConfirmSoundPath,
};

inline constexpr const char* kGameMusicTracks[] = {
    kTitleMusicPath,
    kGoodEndingMusicPath,
    kBadEndingMusicPath,
};
