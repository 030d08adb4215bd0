#include "screens/title.h"

#include "common/asset_paths.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/night_files.h"
#include "platform/pictures.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "screens/title_narration.h"

namespace {

constexpr int kLastPage = 2;
// The two instruction pictures and the title's music.
constexpr int kRestPieces = 3;
constexpr int kStarBandHeight = 340;
// Where the waiting line starts: under the title's words, about centred in either language.
constexpr int kWaitingLineX = 150;
constexpr int kWaitingLineY = 440;

}  // namespace

Title::Title() : titlePicture(LoadPicture(kTitlePicturePath, 0)) {
    // Where the rest is still on its way, as on a phone's page, the confirmation sound waits
    // until the first frame is shown: its decoding held that frame back by a tenth of a
    // second there. Enter is not heard before then.
    if (TitlePagesArrivedPercent() >= 100) {
        LoadNextRestPiece();
        LoadNextRestPiece();
        LoadConfirmSound();
        LoadNextRestPiece();
    }
    SayTitlePage(page);
}

// The confirmation sound of the last page is still sounding here; the platform frees
// the clip only once it falls silent.
Title::~Title() {
    ReleasePicture(titlePicture);
    if (restPiecesLoaded > 0) {
        ReleasePicture(instructionPicture1);
    }
    if (restPiecesLoaded > 1) {
        ReleasePicture(instructionPicture2);
    }
    if (confirmSoundLoaded) {
        ReleaseSoundClip(confirmSound);
    }
    if (restPiecesLoaded > 2) {
        ReleaseMusicTrack(titleMusic);
    }
}

// Here as the title is built, they are all loaded then; arriving later, a piece an update:
// on a phone, both pictures and the music in one update held the stars still for a fifth of
// a second.
void Title::LoadNextRestPiece() {
    if (restPiecesLoaded == 0) {
        instructionPicture1 = LoadPicture(kInstructionPicture1Path, 0);
        restPiecesLoaded = 1;
    } else if (restPiecesLoaded == 1) {
        instructionPicture2 = LoadPicture(kInstructionPicture2Path, 0);
        restPiecesLoaded = 2;
    } else {
        titleMusic = LoadMusicTrack(kTitleMusicPath);
        PlayMusicTrack(titleMusic, kPlayLoop);
        restPiecesLoaded = kRestPieces;
    }
}

void Title::LoadConfirmSound() {
    confirmSound = LoadSoundClip(kConfirmSoundPath, 3, -1);
    confirmSoundLoaded = true;
}

void Title::TurnPage() {
    ++page;
    SayTitlePage(page);
}

int Title::Update() {
    // The first update's frame is the first shown.
    if (!confirmSoundLoaded && frameCount > 0) {
        LoadConfirmSound();
    }
    if (restPiecesLoaded < kRestPieces && TitlePagesArrivedPercent() >= 100) {
        LoadNextRestPiece();
        if (restPiecesLoaded == kRestPieces && waitingForInstructions) {
            waitingForInstructions = false;
            frameCount = 0;
            TurnPage();
        }
    }
    if (IsKeyDown(kKeyEnter) != 0 && frameCount > kPageGuardFrames && !waitingForInstructions) {
        if (page == kLastPage) {
            StopMusicTrack(titleMusic);
            PlaySoundClip(confirmSound, kPlayOnce, 1);
            return 1;
        }
        PlaySoundClip(confirmSound, kPlayOnce, 1);
        frameCount = 0;
        if (restPiecesLoaded == kRestPieces) {
            TurnPage();
        } else {
            waitingForInstructions = true;
            // Said once: the figure moves too often to be said as it changes.
            SayNumberText(kInstructionsOnTheirWayFormat, TitlePagesArrivedPercent());
        }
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
        if (waitingForInstructions) {
            DrawFormattedText(kWaitingLineX, kWaitingLineY, MakeColor(255, 255, 255),
                              kInstructionsOnTheirWayFormat, TitlePagesArrivedPercent());
        }
    } else if (page == 1) {
        DrawPicture(0, 0, instructionPicture1, 0);
    } else {
        DrawPicture(0, 0, instructionPicture2, 0);
    }
}
