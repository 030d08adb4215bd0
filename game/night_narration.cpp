#include "game/night_narration.h"

#include <cmath>

#include "common/night_rules.h"
#include "game/dialogue.h"
#include "game/walking_rules.h"
#include "platform/speech.h"

namespace {

// Words only ever said: each language's are its catalog's entries of the context
// "narration".

// The arrow that picks each reply, said before its label, in the order of replyLabels.
constexpr const char* kReplyArrows[4] = {
    "上キー：%s",
    "下キー：%s",
    "左キー：%s",
    "右キー：%s",
};
constexpr const char* kMood = "彼女の気持ち：%s";

struct Direction {
    const char* oneStep;
    const char* steps;
};
// How far she is, by the side she is on.
constexpr Direction kOnTheLeft = {"彼女はすぐ左隣、あと一歩", "彼女まで左へ%d歩"};
constexpr Direction kOnTheRight = {"彼女はすぐ右隣、あと一歩", "彼女まで右へ%d歩"};
constexpr const char* kSheBackedAway = "彼女が少し離れた";
constexpr const char* kSheCameCloser = "彼女が近づいてきた";
constexpr const char* kBoyNearTheEdge = "これ以上右へ行くと、夜が終わってしまう";
constexpr const char* kGirlNearTheEdge = "彼女がもう一度離れたら、夜が終わってしまう";

// The boy's steps it takes to reach her, to within a step's float rounding: they meet once
// the gap between their edges is gone.
int StepsToHer(const Walker& boy, const Walker& girl, float stepPixels) {
    const float gap = std::fabs(boy.x - girl.x) - (boy.radius + girl.radius);
    return static_cast<int>(std::ceil(gap / stepPixels));
}

}  // namespace

NightNarration::NightNarration(int startingLevel) : moodSaid(startingLevel) {}

void NightNarration::SayLine(const char* line) {
    SayText(line);
}

void NightNarration::ChoiceOpens(int conversation, int frame, int selectedReply) {
    if (choiceSaid == conversation) {
        return;
    }
    choiceSaid = conversation;
    cursorSaid = selectedReply;
    for (int reply = 0; reply < 4; ++reply) {
        SayText(kReplyArrows[reply], replyLabels[reply]);
    }
    heldFrame = IsNarrationOn() != 0 ? frame : -1;
}

void NightNarration::CursorAt(int selectedReply) {
    if (selectedReply == cursorSaid) {
        return;
    }
    cursorSaid = selectedReply;
    SayText(replyLabels[selectedReply]);
    heldFrame = -1;
}

bool NightNarration::HoldsChoice(int frame) {
    if (heldFrame != frame) {
        return false;
    }
    if (IsLineBeingSaid() == 0) {
        heldFrame = -1;
        return false;
    }
    return true;
}

void NightNarration::MoodShown(int level) {
    if (level == moodSaid) {
        return;
    }
    moodSaid = level;
    SayText(kMood, affectionLabels[level - 1].text);
}

void NightNarration::CountdownShown(int secondsLeft) {
    // The countdown's first number shows for one frame only (the 6 of frame 6900): the
    // next would cut it short at once.
    const bool shownAWholeSecond = secondsLeft * 60 <= kNightFrames - kCountdownFrom;
    if (secondsLeft == countdownSaid || !shownAWholeSecond) {
        return;
    }
    countdownSaid = secondsLeft;
    SayNumberText(kCountdownFormat, secondsLeft);
}

void NightNarration::BoyStepEnded() {
    stepEnded = true;
}

void NightNarration::GirlMoveStarted(bool backingAway) {
    girlBackedAway = backingAway;
}

void NightNarration::GirlMoveEnded() {
    girlMoveEnded = true;
}

void NightNarration::TellWalking(const Walker& boy, const Walker& girl, bool inConversation) {
    if (inConversation || (!stepEnded && !girlMoveEnded)) {
        return;
    }
    const bool onTheLeft = girl.x <= boy.x;
    const int steps = StepsToHer(boy, girl, onTheLeft ? kLeftStepPixels : kRightStepPixels);
    // His step may end a few frames after her move, with nothing changed in between.
    const bool news = girlMoveEnded || steps != stepsSaid || onTheLeft != leftSaid;
    stepEnded = false;
    stepsSaid = steps;
    leftSaid = onTheLeft;
    if (!news) {
        return;
    }
    if (girlMoveEnded) {
        SayText(girlBackedAway ? kSheBackedAway : kSheCameCloser);
        girlMoveEnded = false;
    }
    const Direction& side = onTheLeft ? kOnTheLeft : kOnTheRight;
    if (steps == 1) {
        SayText(side.oneStep);
    } else {
        SayNumberText(side.steps, steps);
    }
    if (boy.x + kRightStepPixels >= kBoyStrayX) {
        SayText(kBoyNearTheEdge);
    }
    if (girl.x - kBackOffPixels <= kGirlStrayX) {
        SayText(kGirlNearTheEdge);
    }
}
