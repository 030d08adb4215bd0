// The opening screen: the title under the star effect, then two pages of instructions.
// A page on a slow network fetches the instructions' pictures and the title's music after
// the title's picture: the title shows without them, its music starts once it is here (a
// browser sounds nothing before the player's first touch or key anyway), and a page turned
// before they are here waits under a line of how much has come.
#pragma once

#include "common/scene.h"
#include "screens/star_effect.h"

// Enter is read as held, so after a page change the title waits this many updates before
// Enter turns the next page.
inline constexpr int kPageGuardFrames = 60;

// "The instructions are still on their way… 62 %", under the title.
inline constexpr const char* kInstructionsOnTheirWayFormat = "遊び方はまだ届いていません… %d %%";

class Title : public Scene {
public:
    Title();
    ~Title() override;
    Title(const Title&) = delete;
    Title& operator=(const Title&) = delete;

    int Update() override;
    void Draw() override;

private:
    void LoadNextRestPiece();
    void LoadConfirmSound();
    void TurnPage();

    int frameCount = 0;
    StarEffect starEffect;
    int titlePicture;
    // Of the instructions' two pictures and the title's music, in that order, how many are
    // loaded.
    int restPiecesLoaded = 0;
    int instructionPicture1 = -1;
    int instructionPicture2 = -1;
    // Enter was pressed on the title before the instructions' pictures were here.
    bool waitingForInstructions = false;
    bool confirmSoundLoaded = false;
    int confirmSound = -1;
    int titleMusic = -1;
    int page = 0;
};
