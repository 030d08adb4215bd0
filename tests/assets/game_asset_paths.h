// Every file the game reads, grouped by how it is loaded. In a file compiled with
// -fexec-charset=CP932 the paths become the same Shift_JIS bytes the game passes.
#pragma once

#include "common/asset_paths.h"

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
    {"star", kStarStripPath, 4, 16, 16},
    {"shooting_star", kShootingStarStripPath, 8, 64, 64},
    {"boy_left", kBoyLeftStripPath, 4, 32, 32},
    {"boy_right", kBoyRightStripPath, 4, 32, 32},
    {"girl_left", kGirlLeftStripPath, 2, 32, 32},
    {"girl_right", kGirlRightStripPath, 2, 32, 32},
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
