// A whole good night played by ear. The player below reads nothing but the lines narration
// says, as a player who cannot see the screen hears them: not the picture, not the game's
// state. It turns the title's pages when told what Enter does, answers each conversation
// with the reply it likes for the opening line it heard, finding that reply's arrow in the
// list it is read, and once her mood is at its best walks the way the distances point,
// until it hears how the night ended.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/platform.h"
#include "platform/speech.h"
#include "screens/title.h"
#include "shell/frame_step.h"
#include "tests/game/recorded_calls.h"

namespace {

using recording::SpokenLine;

// What the player knows of the game, as a player who has read about it knows: which reply
// pleases her after each opening line. Only the words, in English, as they are said.
const std::map<std::string, std::string> kWantedReplies = {
    {"Wow... I never knew there were this many stars.", "Be sensible"},
    {"Stars without a telescope...\nit feels kind of new.", "Play it cool"},
    {"There are hardly any bugs out here.", "Be sensible"},
    {"(This silence is awkward...\nI should say something first.)", "Play it cool"},
    {"Hey, show me a constellation.", "Be sensible"},
    {"Hey... is there someone you like?", "Be sensible"},
};
const std::map<std::string, int> kArrows = {
    {"Up", kKeyUp}, {"Down", kKeyDown}, {"Left", kKeyLeft}, {"Right", kKeyRight}};

// A person acts a moment after the voice has stopped, except when walking: then the arrow
// stays down while the distances are read out.
constexpr int kReactionFrames = 20;

bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class ListeningPlayer {
public:
    // The keys to hold in this frame, from every line heard so far and whether the voice
    // is still speaking.
    std::set<int> KeysFor(const std::vector<SpokenLine>& heard, bool voiceSpeaking) {
        while (linesTaken < heard.size()) {
            Hear(heard[linesTaken++]);
        }
        quietFrames = voiceSpeaking ? 0 : quietFrames + 1;
        if (holding == 0 || (!walking && quietFrames < kReactionFrames)) {
            return {};
        }
        return {holding};
    }

    bool HeardTheEnding() const { return !ending.empty(); }
    const std::string& Ending() const { return ending; }

private:
    void Hear(const SpokenLine& line) {
        quietFrames = 0;
        holding = 0;
        walking = false;
        for (const std::string& piece : line.pieces) {
            HearPiece(piece);
        }
    }

    void HearPiece(const std::string& piece) {
        if (piece == "Congratulations!" || piece == "Too bad...") {
            ending = piece;
        } else if (StartsWith(piece, "Press Enter")) {
            holding = kKeyEnter;
        } else if (auto wanted = kWantedReplies.find(piece); wanted != kWantedReplies.end()) {
            wantedReply = wanted->second;
            talking = true;
        } else if (talking && EndsWith(piece, ": " + wantedReply + ".")) {
            // "Up: Be sensible.": the arrow before the colon picks it.
            holding = kArrows.at(piece.substr(0, piece.find(':')));
        } else if (talking && piece == wantedReply) {
            // The cursor is on the reply wanted: confirm it.
            holding = kKeyEnter;
            confirmed = true;
        } else if (talking && confirmed && !saidReply) {
            saidReply = true;  // his reply; her answer comes next
        } else if (talking && saidReply) {
            talking = confirmed = saidReply = false;
        }
        if (piece == "How she feels: (made it!)") {
            readyToWalk = true;
        }
        if (readyToWalk && !talking) {
            // "12 steps to her, on your left." points the way; without one yet, try left.
            holding = EndsWith(piece, "on your right.") ? kKeyRight : kKeyLeft;
            walking = true;
        }
    }

    std::size_t linesTaken = 0;
    int quietFrames = 0;
    int holding = 0;
    bool walking = false;
    std::string wantedReply;
    bool talking = false;
    bool confirmed = false;
    bool saidReply = false;
    bool readyToWalk = false;
    std::string ending;
};

TEST(PlayedByEar, AListeningPlayerWinsTheGoodEnding) {
    StartFreshRun();
    ASSERT_EQ(SetLanguage("en"), 0);
    SetNarration(1);
    ASSERT_TRUE(StartPlatform());
    std::unique_ptr<Scene> current = std::make_unique<Title>();
    // The player picks a reply only once the four have been read to it, which takes longer
    // than a choice's three seconds: it wins her only because narration makes each choice
    // wait for its replies to be said.
    ListeningPlayer player;
    // The title, a night of two minutes and the waits for the replies to be said.
    constexpr int kMostFrames = 15000;
    for (int frame = 0; frame < kMostFrames && !player.HeardTheEnding(); ++frame) {
        RecordingPlatform::AddKeyFrame(
            player.KeysFor(RecordingPlatform::SpokenLines(), IsLineBeingSaid() != 0));
        ASSERT_TRUE(RunFrame(current));
    }
    EXPECT_EQ(player.Ending(), "Congratulations!");
}

}  // namespace
