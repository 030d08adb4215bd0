/*
 * Shows one of two endings until the player presses Enter. The constructor compares the affection
 * level once and keeps the answer, so music, spoken words, picture and message agree even if the
 * level changes later. Update moves the stars and counts frames, returning 0 while the screen
 * stays and 1 when it is done; Draw only reads that state. Both endings' pictures and music are
 * loaded whichever is shown, and the destructor releases both sets.
 */
#include "screens/result.h"

#include <cstring>

#include "common/asset_paths.h"
#include "common/night_rules.h"
#include "game/affection_level.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/pictures.h"
#include "platform/speech.h"
#include "platform/text.h"

namespace {

// Enter is read as held: a key still down from the night must not skip the ending.
constexpr int kEnterGuardFrames = 120;
constexpr int kStarBandHeight = 120;
constexpr int kMessageTop = 400;
constexpr const char* kGoodEndingWords = "Congratulations!";
constexpr const char* kBadEndingWords = "Too bad...";

}  // namespace

Result::Result()
    : goodEndingPicture(LoadPicture(kGoodEndingPicturePath, 0)),
      badEndingPicture(LoadPicture(kBadEndingPicturePath, 0)),
      goodEndingMusic(LoadMusicTrack(kGoodEndingMusicPath)),
      badEndingMusic(LoadMusicTrack(kBadEndingMusicPath)),
      messageFont(CreateFontToHandle("Yu Gothic", 20, 1, -1, -1, -1, 0, -1)),
      isGoodEnding(AffectionLevel >= kGoodEndingLevel) {
    PlayMusicTrack(isGoodEnding ? goodEndingMusic : badEndingMusic, kPlayLoop);
    SayText(isGoodEnding ? kGoodEndingWords : kBadEndingWords);
}

Result::~Result() {
    ReleasePicture(goodEndingPicture);
    ReleasePicture(badEndingPicture);
    ReleaseMusicTrack(goodEndingMusic);
    ReleaseMusicTrack(badEndingMusic);
    ReleaseFont(messageFont);
}

int Result::Update() {
    // The count rises at the end of each update, so 120 updates pass before Enter is heard, in the
    // 121st at the earliest.
    if (IsKeyDown(kKeyEnter) != 0 && frameCount >= kEnterGuardFrames) {
        StopMusicTrack(goodEndingMusic);
        StopMusicTrack(badEndingMusic);
        return 1;
    }
    starEffect.UpdateStars(kStarBandHeight);
    ++frameCount;
    return 0;
}

void Result::Draw() {
    DrawPicture(0, 0, isGoodEnding ? goodEndingPicture : badEndingPicture, 0);
    starEffect.DrawStars();

    const char* message = isGoodEnding ? kGoodEndingWords : kBadEndingWords;
    unsigned int white = MakeColor(255, 255, 255);
    int width =
        GetStringWidthWithFont(message, static_cast<int>(std::strlen(message)), messageFont, 0);
    // The good message is centred on x 320, the bad one ends at x 600: a width of 100 starts at
    // 270 or at 500.
    int left = isGoodEnding ? 320 - width / 2 : 600 - width;
    DrawStringWithFont(left, kMessageTop, message, white, messageFont, 0, 0);
}
