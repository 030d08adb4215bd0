/*
 * Checks the six conversations of the night: when each opens and closes, what its phases draw, how
 * arrows and Enter choose a reply, and how that reply moves AffectionLevel. Most tests set the
 * night's frame and state by hand and draw a single frame through DrawAt, then look at the calls
 * that frame recorded; a few run the scene frame by frame to see effects that build up. Counted
 * from a conversation's start, the opening runs to frame 120, the choice to 300, the boy's reply
 * to 420 and the girl's response to 540.
 */
#include <string>

#include "common/night_rules.h"
#include "game/affection_level.h"
#include "platform/platform.h"
#include "tests/game/night_fixture.h"

namespace {

// Drawn during the choice at the same spot as the dialogue rows, so TextsAt(calls, 175, 400)
// returns both kinds.
constexpr const char* kPanicLine = "(ど、どうしよう……)";
// Indexed by selectedReply. Reply r is spoken as row 1 + r and answered by row 5 + r, so saying
// nothing, reply 1, uses rows 2 and 6.
constexpr const char* kReplyLabels[4] = {"理性的に返す", "何も言わない", "かっこつける", "ボケる"};

// Texts drawn at one spot, in order, among these calls.
std::vector<std::string> TextsAt(const std::vector<Call>& calls, int x, int y) {
    std::vector<std::string> texts;
    for (const Call& call : Named(calls, "DrawStringWithFont")) {
        if (call.args[0] == x && call.args[1] == y) {
            texts.push_back(call.text);
        }
    }
    return texts;
}

// Gives the suites below a way to draw any frame without playing up to it. Only Draw runs in
// DrawAt, so state that earlier frames would have left must be set by the test itself.
class Conversation : public NightTest {
protected:
    // Draws one frame of the night at this frame with these keys held, and returns
    // the calls it made.
    std::vector<Call> DrawAt(int frame, const std::set<int>& keys = {}) {
        RecordingPlatform::SetKeyScript(KeyScript{keys});
        night->frameCount = frame;
        // The recording keeps growing, so the count before Draw marks where this frame's calls
        // begin.
        std::size_t before = RecordingPlatform::AllCalls().size();
        night->Draw();
        std::vector<Call> all = RecordingPlatform::AllCalls();
        return std::vector<Call>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }

    // Conversations count from 1 here and rows from 0: Row(2, 0) is the opening of the second
    // conversation.
    std::string Row(int conversation, int row) const {
        return night->dialogueLines[conversation - 1][row];
    }
};

TEST_F(Conversation, WithNoKeyAtAllTheNightChangesTheLevelByPlusOneZeroZeroPlusOneZeroPlusOne) {
    RecordingPlatform::SetKeyScript(Keys(7300).Build());
    std::vector<int> changes;
    int levelBefore = AffectionLevel;
    for (int conversation = 0; conversation < 6; ++conversation) {
        // The level changes on the first frame of her response, 420 after the start: frame 480 for
        // the conversation that starts at 60.
        int changeFrame = kConversationStarts[conversation] + 420;
        ASSERT_EQ(RunUntil(changeFrame), 0);
        // One more frame after RunUntil, so that the change has been made before the level is
        // compared.
        ASSERT_EQ(RunSceneFrame(*night), 0);
        changes.push_back(AffectionLevel - levelBefore);
        levelBefore = AffectionLevel;
    }
    EXPECT_EQ(changes, (std::vector<int>{+1, 0, 0, +1, 0, +1}));
    // One sound for each of the three rises. Nothing fell and no arrow was held, so the other two
    // sounds stay silent.
    EXPECT_EQ(PlaysOf(kAffectionUpSoundPath), 3);
    EXPECT_EQ(PlaysOf(kAffectionDownSoundPath), 0);
    EXPECT_EQ(PlaysOf(kReplyMoveSoundPath), 0);
    // Sunrise still ends the night badly.
    EXPECT_EQ(RunUntil(7300), 1);
    EXPECT_EQ(AffectionLevel, 1);
}

struct WindowCase {
    int frame;
    bool inConversation;
};

class Window : public Conversation, public testing::WithParamInterface<WindowCase> {};

TEST_P(Window, OpensAndClosesOnItsBoundaryFrames) {
    // Starts from the opposite of the expected value, so the check passes only if Draw itself sets
    // the flag.
    night->inConversation = !GetParam().inConversation;
    std::vector<Call> calls = DrawAt(GetParam().frame);
    EXPECT_EQ(night->inConversation, GetParam().inConversation);
    EXPECT_EQ(TextsAt(calls, 175, 400).empty(), !GetParam().inConversation);
}

// Both ends belong to the window: the first conversation shows on frames 60 and 600 but not on 59
// or 601.
INSTANTIATE_TEST_SUITE_P(
    Frames, Window,
    testing::Values(WindowCase{0, false}, WindowCase{59, false}, WindowCase{60, true},
                    WindowCase{600, true}, WindowCase{601, false}, WindowCase{1199, false},
                    WindowCase{1200, true}, WindowCase{1740, true}, WindowCase{1741, false},
                    WindowCase{2940, true}, WindowCase{2941, false}, WindowCase{3600, true},
                    WindowCase{4140, true}, WindowCase{4799, false}, WindowCase{5340, true},
                    WindowCase{6000, true}, WindowCase{6540, true}, WindowCase{6541, false},
                    WindowCase{7200, false}));

// What one frame of conversation 1 shows: -1 stands for the panic line, 0 to 8 for rows.
struct PhaseCase {
    int frame;
    // In drawing order, since the test compares whole lists and not just their contents.
    std::vector<int> linesAt175;
    bool choice;
};

class Phase : public Conversation, public testing::WithParamInterface<PhaseCase> {};

TEST_P(Phase, DrawsTheTextsOfEveryPhaseThatHoldsTheFrame) {
    const PhaseCase& phase = GetParam();
    std::vector<Call> calls = DrawAt(phase.frame);

    std::vector<std::string> expected;
    for (int line : phase.linesAt175) {
        expected.push_back(line == -1 ? kPanicLine : Row(1, line));
    }
    EXPECT_EQ(TextsAt(calls, 175, 400), expected);
    // Every text of the frame, reply labels included, must be white and in the night's text font.
    unsigned int white = RecordingPlatform::ColorOf(255, 255, 255);
    for (const Call& text : Named(calls, "DrawStringWithFont")) {
        EXPECT_EQ(text.args[2], white);
        EXPECT_EQ(text.args[3], night->textFont);
        EXPECT_EQ(text.args[4], 0);
        EXPECT_EQ(text.args[5], 0);
    }

    std::vector<Call> bars = Named(calls, "DrawRectangle");
    if (phase.choice) {
        // Frames since the choice began at 180. The bar loses one pixel at each end per frame, so
        // at 181 it spans 141 to 499.
        int t = phase.frame - 180;
        // Fatal on a wrong count, because the next line reads bars[0].
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].args, (std::vector<std::int64_t>{140 + t, 460, 500 - t, 462, white, 1}));
        // No arrow is held, so the label is that of the reply the choice starts on.
        EXPECT_EQ(TextsAt(calls, 190, 430), (std::vector<std::string>{kReplyLabels[1]}));
    } else {
        EXPECT_TRUE(bars.empty());
        EXPECT_TRUE(TextsAt(calls, 190, 430).empty());
    }
}

// Neighbouring phases share their boundary frame. Frame 180 draws the opening and the panic line,
// 360 the panic line and the boy's reply, 480 his reply and her response.
INSTANTIATE_TEST_SUITE_P(Frames, Phase,
                         testing::Values(PhaseCase{59, {}, false}, PhaseCase{60, {0}, false},
                                         PhaseCase{179, {0}, false}, PhaseCase{180, {0, -1}, true},
                                         PhaseCase{181, {-1}, true}, PhaseCase{359, {-1}, true},
                                         PhaseCase{360, {-1, 2}, true}, PhaseCase{361, {2}, false},
                                         PhaseCase{480, {2, 6}, false}, PhaseCase{600, {6}, false},
                                         PhaseCase{601, {}, false}));

// The choice lasts 180 frames, so the ends move from 140 and 500 to 140 + 180 = 320 and 500 - 180
// = 320.
TEST_F(Conversation, TimeBarOfEachConversationShrinksToMeetAtX320) {
    for (int start : kConversationStarts) {
        std::vector<Call> first = Named(DrawAt(start + 120), "DrawRectangle");
        std::vector<Call> last = Named(DrawAt(start + 300), "DrawRectangle");
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(last.size(), 1u);
        EXPECT_EQ(first[0].args[0], 140);
        EXPECT_EQ(first[0].args[2], 500);
        EXPECT_EQ(last[0].args[0], 320);
        EXPECT_EQ(last[0].args[2], 320);
    }
}

struct ArrowCase {
    const char* name;
    std::set<int> keys;
    int reply;
    int moveSounds;
    // The keys Draw asks about, in order. The arrows are asked one after another until one is
    // down, then Enter is asked in any case.
    std::vector<int> keysRead;
};

class Arrows : public Conversation, public testing::WithParamInterface<ArrowCase> {};

TEST_P(Arrows, PickOneReplyPerFrameUpFirstThenDownLeftRight) {
    const ArrowCase& arrows = GetParam();
    // This is the first frame of the choice, which puts the selection back to 1 before the arrows
    // are read. Starting from 3 makes that visible: with no key the result is 1.
    night->selectedReply = 3;
    std::vector<Call> calls = DrawAt(kConversationStarts[2] + 120, arrows.keys);
    EXPECT_EQ(night->selectedReply, arrows.reply);
    EXPECT_EQ(TextsAt(calls, 190, 430), (std::vector<std::string>{kReplyLabels[arrows.reply]}));
    EXPECT_EQ(PlaysOf(kReplyMoveSoundPath), arrows.moveSounds);
    std::vector<int> keysRead;
    for (const Call& read : Named(calls, "IsKeyDown")) {
        keysRead.push_back(static_cast<int>(read.args[0]));
    }
    EXPECT_EQ(keysRead, arrows.keysRead);
}

// "Down" picks reply 1, where the selection already stands after the reset, and still plays the
// move sound. With two arrows held, the one asked first wins and the other is not read.
INSTANTIATE_TEST_SUITE_P(
    Keys, Arrows,
    testing::Values(
        ArrowCase{"None", {}, 1, 0, {kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyEnter}},
        ArrowCase{"Up", {kKeyUp}, 0, 1, {kKeyUp, kKeyEnter}},
        ArrowCase{"Down", {kKeyDown}, 1, 1, {kKeyUp, kKeyDown, kKeyEnter}},
        ArrowCase{"Left", {kKeyLeft}, 2, 1, {kKeyUp, kKeyDown, kKeyLeft, kKeyEnter}},
        ArrowCase{"Right", {kKeyRight}, 3, 1, {kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyEnter}},
        ArrowCase{"UpAndDown", {kKeyUp, kKeyDown}, 0, 1, {kKeyUp, kKeyEnter}},
        ArrowCase{
            "LeftAndRight", {kKeyLeft, kKeyRight}, 2, 1, {kKeyUp, kKeyDown, kKeyLeft, kKeyEnter}}),
    [](const testing::TestParamInfo<ArrowCase>& info) { return info.param.name; });

TEST_F(Conversation, AnArrowHeldForTenFramesClicksTenTimes) {
    // Every frame with the arrow down counts as a pick, so ten held frames give ten sounds
    // although the reply stays 3.
    RecordingPlatform::SetKeyScript(Keys(20).Hold(kKeyRight, 0, 9).Build());
    night->frameCount = 1400;
    night->inConversation = true;  // as the Draw of frame 1399 left it
    RunUntil(1420);
    EXPECT_EQ(PlaysOf(kReplyMoveSoundPath), 10);
    EXPECT_EQ(night->selectedReply, 3);
    // No step starts in a conversation, however long the arrow is held.
    EXPECT_EQ(night->boy.x, 345.0f);
}

TEST_F(Conversation, SixthConversationStartsItsChoiceOnSayNothing) {
    // Any value but 1 would do; the 1 checked below must come from the start of the choice.
    night->selectedReply = 0;
    std::vector<Call> calls = DrawAt(kConversationStarts[5] + 120);
    EXPECT_EQ(night->selectedReply, 1);
    EXPECT_EQ(TextsAt(calls, 190, 430), (std::vector<std::string>{kReplyLabels[1]}));
}

struct EnterCase {
    const char* name;
    int frame;
    std::set<int> keys;
    // Enter moves the frame count to the start of the boy's reply, 1200 + 300 = 1500; otherwise
    // the count stays as it was.
    int frameAfter;
    int confirmSounds;
    std::vector<int> linesAt175;
};

class Enter : public Conversation, public testing::WithParamInterface<EnterCase> {};

// Conversation 2, starting at 1200.
TEST_P(Enter, ConfirmsOnlyInTheChoiceAndJumpsToTheBoysReply) {
    const EnterCase& enter = GetParam();
    std::vector<Call> calls = DrawAt(enter.frame, enter.keys);
    EXPECT_EQ(night->frameCount, enter.frameAfter);
    EXPECT_EQ(PlaysOf(kReplyConfirmSoundPath), enter.confirmSounds);
    std::vector<std::string> expected;
    for (int line : enter.linesAt175) {
        expected.push_back(line == -1 ? kPanicLine : Row(2, line));
    }
    EXPECT_EQ(TextsAt(calls, 175, 400), expected);
}

// The jump takes effect within the same Draw, so frame 1320 shows the opening, the panic line and
// the reply together. With Up held too, the arrow is applied first and row 1 is spoken, not row 2.
// Frame 1500 still accepts Enter; 1501 does not.
INSTANTIATE_TEST_SUITE_P(
    Frames, Enter,
    testing::Values(EnterCase{"OnTheFirstChoiceFrame", 1320, {kKeyEnter}, 1500, 1, {0, -1, 2}},
                    EnterCase{"WithAnArrow", 1320, {kKeyEnter, kKeyUp}, 1500, 1, {0, -1, 1}},
                    EnterCase{"MidChoice", 1400, {kKeyEnter}, 1500, 1, {-1, 2}},
                    EnterCase{"OnTheLastChoiceFrame", 1500, {kKeyEnter}, 1500, 1, {-1, 2}},
                    EnterCase{"DuringTheOpening", 1319, {kKeyEnter}, 1319, 0, {0}},
                    EnterCase{"DuringTheReply", 1501, {kKeyEnter}, 1501, 0, {2}},
                    EnterCase{"BetweenConversations", 900, {kKeyEnter}, 900, 0, {}}),
    [](const testing::TestParamInfo<EnterCase>& info) { return info.param.name; });

TEST_F(Conversation, EnterHeldThroughTheOpeningAnswersOnTheFirstChoiceFrame) {
    // Enter is down from before the choice opens. Draw looks at whether the key is down, not for a
    // new press, so the choice is answered as soon as it begins.
    RecordingPlatform::SetKeyScript(Keys(100).Hold(kKeyEnter, 0, 99).Build());
    night->frameCount = 1250;
    night->inConversation = true;
    RunUntil(1319);
    ASSERT_EQ(RunSceneFrame(*night), 0);
    EXPECT_EQ(night->frameCount, 1500);
    EXPECT_EQ(night->selectedReply, 1);
    EXPECT_EQ(PlaysOf(kReplyConfirmSoundPath), 1);
}

struct EffectCase {
    const char* name;
    int conversation;
    int reply;
    int levelBefore;
    int levelAfter;
    int upSounds;
    int downSounds;
};

class Effect : public Conversation, public testing::WithParamInterface<EffectCase> {};

TEST_P(Effect, ChangesTheLevelOnceOnTheResponsesFirstFrame) {
    const EffectCase& effect = GetParam();
    int start = kConversationStarts[effect.conversation - 1];
    // Set directly, which holds because this frame lies after the choice and nothing resets the
    // selection there.
    night->selectedReply = effect.reply;
    AffectionLevel = effect.levelBefore;
    std::vector<Call> calls = DrawAt(start + 420);
    // The boy's reply is still drawn on this frame and her response comes after it, hence the last
    // text.
    EXPECT_EQ(TextsAt(calls, 175, 400).back(), Row(effect.conversation, 5 + effect.reply));
    EXPECT_EQ(AffectionLevel, effect.levelAfter);
    EXPECT_EQ(PlaysOf(kAffectionUpSoundPath), effect.upSounds);
    EXPECT_EQ(PlaysOf(kAffectionDownSoundPath), effect.downSounds);

    // The response is still showing a frame later, but the level must not change again.
    DrawAt(start + 421);
    EXPECT_EQ(AffectionLevel, effect.levelAfter);
}

// In the last conversation all four replies raise the level. The 7 and the 0 are what Draw alone
// leaves: it does not hold the level within limits.
INSTANTIATE_TEST_SUITE_P(
    Replies, Effect,
    testing::Values(EffectCase{"SensibleAtFirstRaises", 1, 0, 2, 3, 1, 0},
                    EffectCase{"CoolAtFirstLowers", 1, 2, 2, 1, 0, 1},
                    EffectCase{"FoolishAtFirstChangesNothing", 1, 3, 2, 2, 0, 0},
                    EffectCase{"SensibleInTheSecondLowers", 2, 0, 3, 2, 0, 1},
                    EffectCase{"FoolishInTheFourthLowers", 4, 3, 3, 2, 0, 1},
                    EffectCase{"LastSensibleRaises", 6, 0, 3, 4, 1, 0},
                    EffectCase{"LastSilentRaises", 6, 1, 3, 4, 1, 0},
                    EffectCase{"LastCoolRaises", 6, 2, 3, 4, 1, 0},
                    EffectCase{"LastFoolishRaises", 6, 3, 3, 4, 1, 0},
                    EffectCase{"RaiseAtSixLeavesSevenForAFrame", 6, 1, 6, 7, 1, 0},
                    EffectCase{"FallAtOneLeavesZeroForAFrame", 1, 2, 1, 0, 0, 1}),
    [](const testing::TestParamInfo<EffectCase>& info) { return info.param.name; });

}  // namespace
