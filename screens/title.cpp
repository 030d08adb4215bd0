#include "screens/title.h"

#include "platform/platform.h"

namespace {

constexpr int kLastPage = 2;
// Enter is read as held, so after a page change it waits this many updates.
constexpr int kPageGuardFrames = 60;
constexpr int kStarBandHeight = 340;

}  // namespace

Title::Title()
    : titlePicture(LoadPicture("./Graph/Title/タイトル仮がめん.png", 0)),
      instructionPicture1(LoadPicture("./Graph/Title/操作説明1.PNG", 0)),
      instructionPicture2(LoadPicture("./Graph/Title/操作説明2.PNG", 0)),
      confirmSound(LoadSoundClip("./Sound/SE 決定音.wav", 3, -1)),
      titleMusic(LoadMusicTrack("./Music/title_m.ogg")) {
    PlayMusicTrack(titleMusic, kPlayLoop);
}

// The confirmation sound of the last page is still sounding here; the platform frees
// the clip only once it falls silent.
Title::~Title() {
    ReleasePicture(titlePicture);
    ReleasePicture(instructionPicture1);
    ReleasePicture(instructionPicture2);
    ReleaseSoundClip(confirmSound);
    ReleaseMusicTrack(titleMusic);
}

int Title::Update() {
    if (IsKeyDown(kKeyEnter) != 0 && frameCount > kPageGuardFrames) {
        if (page == kLastPage) {
            StopMusicTrack(titleMusic);
            PlaySoundClip(confirmSound, kPlayOnce, 1);
            return 1;
        }
        PlaySoundClip(confirmSound, kPlayOnce, 1);
        frameCount = 0;
        ++page;
    }
    // The sky keeps moving behind the instruction pages, though only page 0 shows it.
    starEffect.UpdateStars(kStarBandHeight);
    ++frameCount;
    return 0;
}

void Title::Draw() {
    DrawPicture(0, 0, titlePicture, 0);
    if (page == 0) {
        starEffect.DrawStars();
    } else if (page == 1) {
        DrawPicture(0, 0, instructionPicture1, 0);
    } else {
        DrawPicture(0, 0, instructionPicture2, 0);
    }
}
