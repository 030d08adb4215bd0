// Every file the game reads, as the game names it, relative to its data folder. Only the
// literals live here: the game compiles them with -fexec-charset=CP932 into the Shift_JIS
// bytes the platform expects, the asset generator and the tests into UTF-8 file names.
#pragma once

// The star effect's two strips, shared by the title and the ending.
inline constexpr const char* kStarStripPath = "./Graph/Title/星.png";
inline constexpr const char* kShootingStarStripPath = "./Graph/Title/流れ星.png";

// The title and its two instruction pages.
inline constexpr const char* kTitlePicturePath = "./Graph/Title/タイトル仮がめん.png";
inline constexpr const char* kInstructionPicture1Path = "./Graph/Title/操作説明1.PNG";
inline constexpr const char* kInstructionPicture2Path = "./Graph/Title/操作説明2.PNG";
inline constexpr const char* kConfirmSoundPath = "./Sound/SE 決定音.wav";
inline constexpr const char* kTitleMusicPath = "./Music/title_m.ogg";

// The ending.
inline constexpr const char* kGoodEndingPicturePath = "./Graph/Congrats/goodend.png";
inline constexpr const char* kBadEndingPicturePath = "./Graph/Congrats/badend2.png";
inline constexpr const char* kGoodEndingMusicPath = "./Music/goodend_m.ogg";
inline constexpr const char* kBadEndingMusicPath = "./Music/badend_m.ogg";

// The night.
inline constexpr const char* kNightSkyPicturePath = "./Graph/Back.png";
inline constexpr const char* kDawnSkyPicturePath = "./Graph/Back_2.png";
inline constexpr const char* kGroundPicturePath = "./Graph/Land.png";
inline constexpr const char* kBoyLeftStripPath = "./Graph/Boy_left.png";
inline constexpr const char* kBoyRightStripPath = "./Graph/Boy_right.png";
inline constexpr const char* kGirlLeftStripPath = "./Graph/girl_left.png";
inline constexpr const char* kGirlRightStripPath = "./Graph/girl_right.png";
inline constexpr const char* kMainMusicPath = "./Sound/mainbgm.ogg";
inline constexpr const char* kAffectionUpSoundPath = "./SE/seup.wav";
inline constexpr const char* kAffectionDownSoundPath = "./SE/sedown.wav";
inline constexpr const char* kReplyMoveSoundPath = "./SE/sechoice.wav";
inline constexpr const char* kReplyConfirmSoundPath = "./SE/seconclude.wav";
