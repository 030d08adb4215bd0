// Every file the game reads, as the game names it. In a file compiled with
// -fexec-charset=CP932 these literals become the same Shift_JIS bytes the game passes.
#pragma once

inline constexpr const char* kGamePictures[] = {
    "./Graph/Title/タイトル仮がめん.png",
    "./Graph/Title/操作説明1.PNG",
    "./Graph/Title/操作説明2.PNG",
    "./Graph/Congrats/goodend.png",
    "./Graph/Congrats/badend2.png",
    "./Graph/Back.png",
    "./Graph/Back_2.png",
    "./Graph/Land.png",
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
    {"star", "./Graph/Title/星.png", 4, 16, 16},
    {"shooting_star", "./Graph/Title/流れ星.png", 8, 64, 64},
    {"boy_left", "./Graph/Boy_left.png", 4, 32, 32},
    {"boy_right", "./Graph/Boy_right.png", 4, 32, 32},
    {"girl_left", "./Graph/girl_left.png", 2, 32, 32},
    {"girl_right", "./Graph/girl_right.png", 2, 32, 32},
};

inline constexpr const char* kGameSoundClips[] = {
    "./Sound/SE 決定音.wav", "./Sound/mainbgm.ogg", "./SE/seup.wav",
    "./SE/sedown.wav",       "./SE/sechoice.wav",   "./SE/seconclude.wav",
};

inline constexpr const char* kGameMusicTracks[] = {
    "./Music/title_m.ogg",
    "./Music/goodend_m.ogg",
    "./Music/badend_m.ogg",
};
