/*
 * Sets a night up and tears it down. The constructor loads pictures, sounds and font into handles,
 * places the two walkers and copies the script into dialogueLines. Update, Draw and
 * RunConversations then work on that state until the destructor releases the handles.
 */
#include "game/scene_game.h"

#include <cstring>

#include "common/asset_paths.h"
#include "common/night_rules.h"
#include "game/affection_level.h"
#include "game/dialogue.h"
#include "platform/audio.h"
#include "platform/pictures.h"
#include "platform/text.h"

namespace {

// The strip is a single row, and cells must have room for cellCount handles.
void LoadCells(const char* path, int cellCount, int* cells) {
    LoadPictureCells(path, cellCount, cellCount, 1, kWalkerCellSize, kWalkerCellSize, cells, 0);
}

// Taking the array by reference deduces its length, so no handle is missed.
template <int cellCount>
void ReleaseCells(const int (&cells)[cellCount]) {
    for (int cell : cells) {
        ReleasePicture(cell);
    }
}

}  // namespace

// Narration gets the level AffectionLevel is reset to below, so the first MoodShown stays quiet.
Scene_Game::Scene_Game() : narration(kStartingAffection) {
    frameCount = 0;
    selectedReply = 1;
    boyStepTimer = 0;
    girlStepTimer = 0;

    nightSkyPicture = LoadPicture(kNightSkyPicturePath, 0);
    dawnSkyPicture = LoadPicture(kDawnSkyPicturePath, 0);
    groundPicture = LoadPicture(kGroundPicturePath, 0);
    LoadCells(kBoyLeftStripPath, 4, boyLeftCells);
    LoadCells(kBoyRightStripPath, 4, boyRightCells);
    LoadCells(kGirlLeftStripPath, 2, girlLeftCells);
    LoadCells(kGirlRightStripPath, 2, girlRightCells);

    // The night's music is a looping clip, not a music track.
    mainMusic = LoadSoundClip(kMainMusicPath, 3, -1);
    affectionUpSound = LoadSoundClip(kAffectionUpSoundPath, 3, -1);
    affectionDownSound = LoadSoundClip(kAffectionDownSoundPath, 3, -1);
    replyMoveSound = LoadSoundClip(kReplyMoveSoundPath, 3, -1);
    replyConfirmSound = LoadSoundClip(kReplyConfirmSoundPath, 3, -1);
    PlaySoundClip(mainMusic, kPlayLoop, 1);

    textFont = CreateFontToHandle("MS Gothic", 18, 4, -1, -1, -1, 0, -1);

    // Centres 80 apart less radii of 10 each leave a gap of 60, about twenty left steps of 3
    // pixels.
    boy = Walker{345.0f, 325.0f, 0.0f, 10.0f};
    // Matches the boy's x, so standing still provokes no back-off.
    girlAnchorX = 345;
    girl = Walker{265.0f, 325.0f, 0.0f, 10.0f};
    inConversation = false;

    // Every night starts from the same affection, whatever the last one ended with.
    AffectionLevel = kStartingAffection;

    for (int conversation = 0; conversation < kConversationCount; ++conversation) {
        std::memset(dialogueLines[conversation], 0, sizeof dialogueLines[conversation]);
        for (int row = 0; row < kRowsPerConversation; ++row) {
            // Copying at most 255 bytes leaves the zeroed last byte as terminator; longer lines
            // are cut.
            std::strncpy(dialogueLines[conversation][row], kDialogueScript[conversation][row], 255);
        }
    }
}

// A night used to leave its ten megabytes of decoded music behind; everything the scene
// loaded goes with it.
Scene_Game::~Scene_Game() {
    // Copying the scene is deleted because a copy would release these same handles again.
    ReleasePicture(nightSkyPicture);
    ReleasePicture(dawnSkyPicture);
    ReleasePicture(groundPicture);
    ReleaseCells(boyLeftCells);
    ReleaseCells(boyRightCells);
    ReleaseCells(girlLeftCells);
    ReleaseCells(girlRightCells);
    ReleaseSoundClip(mainMusic);
    ReleaseSoundClip(affectionUpSound);
    ReleaseSoundClip(affectionDownSound);
    ReleaseSoundClip(replyMoveSound);
    ReleaseSoundClip(replyConfirmSound);
    ReleaseFont(textFont);
}
