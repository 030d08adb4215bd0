#include "common/night_rules.h"
#include "common/screen_size.h"
#include "game/affection_level.h"
#include "game/scene_game.h"
#include "game/walking_rules.h"
#include "platform/audio.h"
#include "platform/input.h"

namespace {

constexpr int kReactionPeriod = 300;
constexpr int kBackOffPixelsPerLevel = 3;
constexpr int kHighestBackOffLevel = 5;

float Clamp(float value, float low, float high) {
    if (value < low) {
        return low;
    }
    if (value > high) {
        return high;
    }
    return value;
}

}  // namespace

int Scene_Game::Update() {
    // The conversations may have pushed the level one past either end in the last Draw.
    if (AffectionLevel < kLowestAffection) {
        AffectionLevel = kLowestAffection;
    }
    if (AffectionLevel > kHighestAffection) {
        AffectionLevel = kHighestAffection;
    }
    int level = AffectionLevel;

    boy.x = Clamp(boy.x, 0.0f, static_cast<float>(kScreenWidth));
    boy.y = Clamp(boy.y, 0.0f, static_cast<float>(kScreenHeight));

    // Keys are read as held; the step timer alone spaces the steps 61 frames apart.
    if (boyStepTimer != 0) {
        --boyStepTimer;
    } else if (!inConversation) {
        if (IsKeyDown(kKeyLeft) != 0) {
            boy.velocityX -= kLeftStepSpeed;
            boyStepTimer = kStepFrames;
        }
        if (IsKeyDown(kKeyRight) != 0) {
            boy.velocityX += kRightStepSpeed;
            boyStepTimer = kStepFrames;
        }
    }
    if (boyStepTimer == kStopAtTimer) {
        boy.velocityX = 0.0f;
        narration.BoyStepEnded();
    }
    boy.x += boy.velocityX;

    if (!inConversation && frameCount % kReactionPeriod == 0) {
        ReactToBoy(boy.x, level);
    }

    --girlStepTimer;
    if (girlStepTimer < 0) {
        girlStepTimer = 0;
    }
    if (girlStepTimer == kStopAtTimer) {
        girl.velocityX = 0.0f;
        narration.GirlMoveEnded();
    }
    girl.x += girl.velocityX;

    float reach = boy.radius + girl.radius;
    float dy = boy.y - girl.y;
    float dx = boy.x - girl.x;
    if (reach * reach >= dy * dy + dx * dx) {
        StopSoundClip(mainMusic);
        return 1;
    }

    if (frameCount == kNightFrames || girl.x <= kGirlStrayX || boy.x >= kBoyStrayX) {
        // Only a meeting can end well.
        AffectionLevel = kLowestAffection;
        StopSoundClip(mainMusic);
        return 1;
    }

    narration.TellWalking(boy, girl, inConversation);
    // With narration on, a choice's three seconds start once its replies have been said.
    if (!narration.HoldsChoice(frameCount)) {
        ++frameCount;
    }
    return 0;
}

// The girl's answer to where the boy has wandered since her last reaction, by how much
// she likes him.
void Scene_Game::ReactToBoy(float boyX, int level) {
    float backOffDistance = static_cast<float>(-kBackOffPixelsPerLevel * level);
    if (boyX - static_cast<float>(girlAnchorX) < backOffDistance && girlStepTimer == 0 &&
        level <= kHighestBackOffLevel) {
        girl.velocityX -= kBackOffSpeed;
        girlStepTimer = kStepFrames;
        girlAnchorX = static_cast<int>(boyX);
        narration.GirlMoveStarted(true);
    }
    if (boyX - static_cast<float>(girlAnchorX) > 0.0f && level == kLowestAffection) {
        AffectionLevel = 2;
        level = 2;
        PlaySoundClip(affectionUpSound, kPlayOnce, 1);
        girlAnchorX = static_cast<int>(boyX);
    }
    if (level == kHighestAffection) {
        girl.velocityX += kApproachSpeed;
        girlStepTimer = kStepFrames;
        narration.GirlMoveStarted(false);
    }
}
