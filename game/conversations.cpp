#include "common/night_rules.h"
#include "game/affection_level.h"
#include "game/dialogue.h"
#include "game/scene_game.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/pictures.h"
#include "platform/text.h"

namespace {

// Frames from a conversation's start: opening line, choice, the boy's reply, her
// response. Neighbouring phases share their boundary frame.

constexpr int kLineX = 175;
constexpr int kLineY = 400;

constexpr int kReplySaysNothing = 1;

// The key that picks each reply, in the order they are tested: up wins over down, and
// so on, one reply per frame.
constexpr int kReplyKeys[4] = {kKeyUp, kKeyDown, kKeyLeft, kKeyRight};

// Change of AffectionLevel by conversation and reply.
constexpr int replyEffects[kConversationCount][4] = {
    // sensible, silent, cool, foolish
    {+1, +1, -1, 0}, {-1, 0, +1, +1}, {+1, 0, -1, +1},
    {0, +1, +1, -1}, {+1, 0, -1, +1}, {+1, +1, +1, +1},
};

void DrawLine(int x, int y, const char* text, int font) {
    DrawStringWithFont(x, y, text, MakeColor(255, 255, 255), font, 0, 0);
}

}  // namespace

void Scene_Game::RunConversations() {
    int conversation = -1;
    for (int i = 0; i < kConversationCount; ++i) {
        int start = kConversationStarts[i];
        if (frameCount >= start && frameCount <= start + kConversationEnds) {
            conversation = i;
        }
    }
    if (conversation == -1) {
        inConversation = false;
        return;
    }
    inConversation = true;
    const int start = kConversationStarts[conversation];
    const char(&lines)[9][256] = dialogueLines[conversation];

    if (frameCount <= start + kChoiceBegins) {
        DrawLine(kLineX, kLineY, lines[0], textFont);
        if (frameCount == start) {
            narration.SayLine(lines[0]);
        }
    }

    if (frameCount >= start + kChoiceBegins && frameCount <= start + kReplyBegins) {
        int elapsed = frameCount - (start + kChoiceBegins);
        DrawRectangle(140 + elapsed, 460, 500 - elapsed, 462, MakeColor(255, 255, 255), 1);
        DrawLine(kLineX, kLineY, kPanicLine, textFont);
        if (frameCount == start + kChoiceBegins) {
            selectedReply = kReplySaysNothing;
            narration.ChoiceOpens(conversation, frameCount, selectedReply);
        }
        // Held, not pressed: a key kept down re-selects and clicks again every frame.
        for (int reply = 0; reply < 4; ++reply) {
            if (IsKeyDown(kReplyKeys[reply]) != 0) {
                selectedReply = reply;
                PlaySoundClip(replyMoveSound, kPlayOnce, 1);
                break;
            }
        }
        narration.CursorAt(selectedReply);
        DrawLine(190, 430, replyLabels[selectedReply], textFont);
        if (IsKeyDown(kKeyEnter) != 0) {
            PlaySoundClip(replyConfirmSound, kPlayOnce, 1);
            frameCount = start + kReplyBegins;
        }
    }

    if (frameCount >= start + kReplyBegins && frameCount <= start + kResponseBegins) {
        DrawLine(kLineX, kLineY, lines[1 + selectedReply], textFont);
        if (frameCount == start + kReplyBegins) {
            narration.SayLine(lines[1 + selectedReply]);
        }
    }

    if (frameCount >= start + kResponseBegins && frameCount <= start + kConversationEnds) {
        DrawLine(kLineX, kLineY, lines[5 + selectedReply], textFont);
        if (frameCount == start + kResponseBegins) {
            narration.SayLine(lines[5 + selectedReply]);
            // Left out of range for a frame on purpose: Update brings it back.
            int effect = replyEffects[conversation][selectedReply];
            if (effect > 0) {
                ++AffectionLevel;
                PlaySoundClip(affectionUpSound, kPlayOnce, 1);
            } else if (effect < 0) {
                --AffectionLevel;
                PlaySoundClip(affectionDownSound, kPlayOnce, 1);
            }
        }
    }
}
