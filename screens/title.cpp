#include "screens/title.h"

#include "common/asset_paths.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/pictures.h"
#include "screens/title_narration.h"

namespace {

constexpr int kLastPage = 2;
constexpr int kStarBandHeight = 340;

}  // namespace

Title::Title()
    : titlePicture(LoadPicture(kTitlePicturePath, 0)),
      instructionPicture1(LoadPicture(kInstructionPicture1Path, 0)),
      instructionPicture2(LoadPicture(kInstructionPicture2Path, 0)),
      confirmSound(LoadSoundClip(kConfirmSoundPath, 3, -1)),
      titleMusic(LoadMusicTrack(kTitleMusicPath)) {
    PlayMusicTrack(titleMusic, kPlayLoop);
    SayTitlePage(page);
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
        SayTitlePage(page);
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
