#include "common/night_rules.h"
#include "game/affection_level.h"
#include "game/scene_game.h"
#include "platform/pictures.h"
#include "platform/text.h"

namespace {

constexpr float kDawnOpacityAtSunrise = 200.0f;

// The boy's cell through a step: three walking cells of ten frames, then standing.
int BoyCell(int stepTimer) {
    if (stepTimer > 60) {
        return -1;
    }
    if (stepTimer > 50) {
        return 0;
    }
    if (stepTimer > 40) {
        return 1;
    }
    if (stepTimer > 30) {
        return 2;
    }
    return 3;
}

// Standing still shows both sheets, the right one over the left.
void DrawWalker(const Walker& walker, const int* leftCells, const int* rightCells, int cell) {
    int x = static_cast<int>(walker.x);
    int y = static_cast<int>(walker.y);
    if (walker.velocityX <= 0.0f) {
        DrawPicture(x, y, leftCells[cell], 1);
    }
    if (walker.velocityX >= 0.0f) {
        DrawPicture(x, y, rightCells[cell], 1);
    }
}

}  // namespace

void Scene_Game::Draw() {
    DrawPicture(0, 0, nightSkyPicture, 1);
    // Float on purpose: the dawn's steps (104 at frame 3780, not 105) follow its rounding.
    float nightPassed = static_cast<float>(frameCount) / static_cast<float>(kNightFrames);
    SetBlendMode(kBlendAlpha, static_cast<int>(nightPassed * kDawnOpacityAtSunrise));
    DrawPicture(0, 0, dawnSkyPicture, 1);
    SetBlendMode(kBlendNone, 0);
    DrawPicture(0, 0, groundPicture, 1);

    int boyCell = BoyCell(boyStepTimer);
    if (boyCell != -1) {
        DrawWalker(boy, boyLeftCells, boyRightCells, boyCell);
    }
    DrawWalker(girl, girlLeftCells, girlRightCells, girlStepTimer > 30 ? 0 : 1);

    // Between the characters and the label, so the label shows a change on its frame.
    RunConversations();

    if (AffectionLevel >= 1 && AffectionLevel <= 6) {
        const AffectionLabel& label = affectionLabels[AffectionLevel - 1];
        DrawStringWithFont(500, 450, label.text, MakeColor(label.red, label.green, label.blue),
                           textFont, 0, 0);
        narration.MoodShown(AffectionLevel);
    }

    if (frameCount >= kCountdownFrom) {
        int secondsLeft = (kNightFrames - frameCount) / 60 + 1;
        DrawFormattedText(260, 420, MakeColor(255, 255, 255), kCountdownFormat, secondsLeft);
        narration.CountdownShown(secondsLeft);
    }
}
