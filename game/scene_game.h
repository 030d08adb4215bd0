// The night: the boy and the girl under the stars until they meet, the sun rises or one
// of them strays too far. Fields are open so tests can set the night up at any moment.
#pragma once

#include "common/cell_strips.h"
#include "common/scene.h"
#include "game/night_narration.h"
#include "game/walker.h"

class Scene_Game : public Scene {
public:
    Scene_Game();
    ~Scene_Game() override;
    Scene_Game(const Scene_Game&) = delete;
    Scene_Game& operator=(const Scene_Game&) = delete;

    // Walking, the girl's reactions and the endings; 1 once the night is over.
    int Update() override;
    // The sky, the two of them, the conversation of the moment and the status texts.
    void Draw() override;
    // Draws and runs the conversation whose window holds frameCount, if any.
    void RunConversations();

    int frameCount;
    int boyStepTimer;
    int girlStepTimer;
    int nightSkyPicture;
    int dawnSkyPicture;
    int groundPicture;
    int boyLeftCells[kBoyCellCount];
    int boyRightCells[kBoyCellCount];
    int girlLeftCells[kGirlCellCount];
    int girlRightCells[kGirlCellCount];
    int textFont;
    int selectedReply;
    int girlAnchorX;
    int mainMusic;
    int affectionUpSound;
    int affectionDownSound;
    int replyMoveSound;
    int replyConfirmSound;
    Walker boy;
    Walker girl;
    bool inConversation;
    char dialogueLines[6][9][256];
    NightNarration narration;

private:
    void ReactToBoy(float boyX, int level);
};
