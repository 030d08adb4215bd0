// What the night says aloud for a player who cannot see it: the conversations as they are
// drawn, her mood and the countdown as they change, and after every step of his and move
// of hers, how far she is and what she did. The scene tells it each moment as it comes; it
// says nothing twice.
#pragma once

#include "game/walker.h"

class NightNarration {
public:
    // Her mood as the night starts, which is no news.
    explicit NightNarration(int startingLevel);

    // A conversation's words as they are first drawn: its opening line, the boy's reply and
    // her answer.
    void SayLine(const char* line);
    // The choice's first frame: the four replies with their arrows, once per conversation,
    // the cursor on selectedReply. With narration on, the choice's clock waits from this
    // frame until they have been said (HoldsChoice).
    void ChoiceOpens(int conversation, int frame, int selectedReply);
    // Each frame of a choice: the reply under the cursor, when it has moved. A player who
    // moves it has heard enough, and the clock runs.
    void CursorAt(int selectedReply);
    // Whether the choice that opened at this frame still waits for its replies to be said;
    // once they have been, it waits no more.
    bool HoldsChoice(int frame);

    // The mood and the countdown each time the screen shows them.
    void MoodShown(int level);
    void CountdownShown(int secondsLeft);

    // His step and her move have just come to an end; she backed away or came closer.
    void BoyStepEnded();
    void GirlMoveStarted(bool backingAway);
    void GirlMoveEnded();
    // Once the frame's walking is done and the night goes on: where she is now, after the
    // steps and moves that ended, unless a conversation runs, which would be cut short.
    void TellWalking(const Walker& boy, const Walker& girl, bool inConversation);

private:
    int moodSaid;
    int countdownSaid = 0;
    int choiceSaid = -1;
    int cursorSaid = -1;
    int heldFrame = -1;
    int stepsSaid = 0;
    bool leftSaid = true;
    bool stepEnded = false;
    bool girlMoveEnded = false;
    bool girlBackedAway = false;
};
