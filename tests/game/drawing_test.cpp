/*
 * Checks what a single Draw of the night puts on screen by comparing the recorded platform calls
 * with literal arguments. DrawAt sets the frame number, draws once and returns just the calls of
 * that draw; the tests then pick calls out by position or by name. Each parameterised suite covers
 * one layer: the sky blend, the countdown, the label or the two walkers. The level, step timers
 * and velocities have to be written before DrawAt, because the draw happens inside it.
 */
#include "game/affection_level.h"
#include "platform/platform.h"
#include "tests/game/night_fixture.h"

namespace {

class NightDrawing : public NightTest {
protected:
    std::vector<Call> DrawAt(int frame) {
        RecordingPlatform::SetKeyScript(Keys(1).Build());
        night->frameCount = frame;
        // The recording also holds what came before this draw, so its length is noted here and
        // only the calls past it are returned. Anything that makes platform calls must stay above
        // this line.
        std::size_t before = RecordingPlatform::AllCalls().size();
        night->Draw();
        std::vector<Call> all = RecordingPlatform::AllCalls();
        return std::vector<Call>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
};

struct DawnCase {
    int frame;
    // The opacity follows frame / 36 with the fraction dropped: 3600 gives 100 and 7200 gives 200.
    // Where single precision lands just under a whole number the result is one less, so 1908 / 36
    // = 53 is drawn as 52.
    int opacity;
};

// WithParamInterface adds the parameter without a second testing::Test base, which TestWithParam
// would bring in beside the one the fixture already has.
class Dawn : public NightDrawing, public testing::WithParamInterface<DawnCase> {};

TEST_P(Dawn, BlendsTheDawnSkyWithTheSinglePrecisionOpacity) {
    std::vector<Call> calls = DrawAt(GetParam().frame);
    // An ASSERT, because the lines below index the first five calls directly.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0].args, (std::vector<std::int64_t>{0, 0, night->nightSkyPicture, 1}));
    EXPECT_EQ(calls[1].name, "SetBlendMode");
    EXPECT_EQ(calls[1].args, (std::vector<std::int64_t>{kBlendAlpha, GetParam().opacity}));
    EXPECT_EQ(calls[2].args, (std::vector<std::int64_t>{0, 0, night->dawnSkyPicture, 1}));
    EXPECT_EQ(calls[3].name, "SetBlendMode");
    // Blending has to be switched off again before the ground, or the ground would be drawn with
    // the dawn's opacity.
    EXPECT_EQ(calls[3].args, (std::vector<std::int64_t>{kBlendNone, 0}));
    EXPECT_EQ(calls[4].args, (std::vector<std::int64_t>{0, 0, night->groundPicture, 1}));
}

// 1908 to 4248 come out one below the exact quotient: float rounding, kept on purpose.
INSTANTIATE_TEST_SUITE_P(Frames, Dawn,
                         testing::Values(DawnCase{0, 0}, DawnCase{36, 1}, DawnCase{3600, 100},
                                         DawnCase{7200, 200}, DawnCase{1908, 52},
                                         DawnCase{2124, 58}, DawnCase{3780, 104},
                                         DawnCase{3816, 105}, DawnCase{4212, 116},
                                         DawnCase{4248, 117}));

struct CountdownCase {
    int frame;
    // 0 stands for no countdown text at all. Otherwise the number is (7200 - frame) / 60 + 1 in
    // whole numbers: 6901 gives 299 / 60 + 1 = 5 and 7200 gives 0 + 1 = 1. Only frame 6900 gives
    // 6.
    int secondsShown;
};

class Countdown : public NightDrawing, public testing::WithParamInterface<CountdownCase> {};

TEST_P(Countdown, ShowsTheSecondsToSunriseInTheLastFiveSeconds) {
    std::vector<Call> texts = Named(DrawAt(GetParam().frame), "DrawFormattedText");
    if (GetParam().secondsShown == 0) {
        EXPECT_TRUE(texts.empty());
        return;
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "日の出まであと" + std::to_string(GetParam().secondsShown));
    EXPECT_EQ(texts[0].args,
              (std::vector<std::int64_t>{260, 420, RecordingPlatform::ColorOf(255, 255, 255)}));
}

INSTANTIATE_TEST_SUITE_P(Frames, Countdown,
                         testing::Values(CountdownCase{6899, 0}, CountdownCase{6900, 6},
                                         CountdownCase{6901, 5}, CountdownCase{6960, 5},
                                         CountdownCase{6961, 4}, CountdownCase{7020, 4},
                                         CountdownCase{7021, 3}, CountdownCase{7080, 3},
                                         CountdownCase{7081, 2}, CountdownCase{7140, 2},
                                         CountdownCase{7141, 1}, CountdownCase{7200, 1}));

struct LabelCase {
    int level;
    // Null means that no label is drawn at this level, as at 0 and 7, on either side of the
    // labelled levels; the colour is then ignored.
    const char* text;
    unsigned int color;
};

class Label : public NightDrawing, public testing::WithParamInterface<LabelCase> {};

TEST_P(Label, TellsHowTheGirlFeels) {
    AffectionLevel = GetParam().level;
    // At frame 900 no conversation line is on screen, so any text drawn with the font is the
    // label.
    std::vector<Call> texts = Named(DrawAt(900), "DrawStringWithFont");
    if (GetParam().text == nullptr) {
        EXPECT_TRUE(texts.empty());
        return;
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, GetParam().text);
    EXPECT_EQ(texts[0].args,
              (std::vector<std::int64_t>{500, 450, GetParam().color, night->textFont, 0, 0}));
}

const unsigned int kWhite = RecordingPlatform::ColorOf(255, 255, 255);

INSTANTIATE_TEST_SUITE_P(
    Levels, Label,
    testing::Values(LabelCase{0, nullptr, 0}, LabelCase{1, "(ムリかも？)", kWhite},
                    LabelCase{2, "(まだまだ)", kWhite}, LabelCase{3, "(ぼちぼち)", kWhite},
                    LabelCase{4, "(もうちょい)", kWhite},
                    LabelCase{5, "(イケる？)", RecordingPlatform::ColorOf(0, 255, 0)},
                    LabelCase{6, "(やったぜ)", RecordingPlatform::ColorOf(255, 0, 0)},
                    LabelCase{7, nullptr, 0}));

// Draw itself raises the level from 4 to 5 before it reaches the label, so one call shows both the
// reply and the label of the new level. Reply 1 picks rows 1 + 1 = 2 and 5 + 1 = 6 of the fourth
// conversation.
TEST_F(NightDrawing, TheLabelShowsAChangeOnTheVeryFrameItIsMade) {
    AffectionLevel = 4;
    night->selectedReply = 1;
    std::vector<Call> texts = Named(DrawAt(4020), "DrawStringWithFont");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, std::string(night->dialogueLines[3][2]));
    EXPECT_EQ(texts[1].text, std::string(night->dialogueLines[3][6]));
    EXPECT_EQ(texts[2].text, "(イケる？)");
    EXPECT_EQ(texts[2].args[2], RecordingPlatform::ColorOf(0, 255, 0));
}

// The values index the sheets array in the test below, so both must keep the same order.
enum Sheet { kBoyLeft, kBoyRight, kGirlLeft, kGirlRight };

struct WalkerCase {
    const char* name;
    int boyTimer;
    float boyVelocity;
    int girlTimer;
    float girlVelocity;
    // The cells expected, in drawing order. A walker with velocity zero is drawn from both sheets,
    // left then right; a moving one only from the sheet that matches the sign of its velocity.
    std::vector<std::pair<Sheet, int>> cells;
};

class Walkers : public NightDrawing, public testing::WithParamInterface<WalkerCase> {};

TEST_P(Walkers, ShowTheCellOfTheirTimerFromTheSheetOfTheirDirection) {
    const WalkerCase& walkers = GetParam();
    night->boyStepTimer = walkers.boyTimer;
    night->boy.velocityX = walkers.boyVelocity;
    // Close under 342 on purpose: the expected x is 341, so the position must be truncated, not
    // rounded.
    night->boy.x = 341.99982f;
    night->girlStepTimer = walkers.girlTimer;
    night->girl.velocityX = walkers.girlVelocity;
    night->girl.x = 262.1f;
    std::vector<Call> draws = Named(DrawAt(900), "DrawPicture");

    const int* sheets[] = {night->boyLeftCells, night->boyRightCells, night->girlLeftCells,
                           night->girlRightCells};
    std::vector<std::vector<std::int64_t>> expected;
    for (auto [sheet, cell] : walkers.cells) {
        bool boy = sheet == kBoyLeft || sheet == kBoyRight;
        expected.push_back({boy ? 341 : 262, 325, sheets[sheet][cell], 1});
    }
    std::vector<std::vector<std::int64_t>> drawn;
    // The first three pictures are the night sky, the dawn sky and the ground; the walkers follow.
    for (std::size_t i = 3; i < draws.size(); ++i) {
        drawn.push_back(draws[i].args);
    }
    EXPECT_EQ(drawn, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Walkers,
    testing::Values(
        WalkerCase{"BothStanding",
                   0,
                   0.0f,
                   0,
                   0.0f,
                   {{kBoyLeft, 3}, {kBoyRight, 3}, {kGirlLeft, 1}, {kGirlRight, 1}}},
        WalkerCase{"BoyRightMidStep",
                   45,
                   0.2f,
                   0,
                   0.0f,
                   {{kBoyRight, 1}, {kGirlLeft, 1}, {kGirlRight, 1}}},
        WalkerCase{"BoyLeftStepStarts", 60, -0.1f, 59, -0.1f, {{kBoyLeft, 0}, {kGirlLeft, 0}}},
        WalkerCase{"BoyLeftLastMovingFrame", 31, -0.1f, 31, 0.2f, {{kBoyLeft, 2}, {kGirlRight, 0}}},
        WalkerCase{"StandingAfterAStep",
                   30,
                   0.0f,
                   30,
                   0.0f,
                   {{kBoyLeft, 3}, {kBoyRight, 3}, {kGirlLeft, 1}, {kGirlRight, 1}}},
        WalkerCase{
            "BoyTimerAboveAStepIsNotDrawn", 61, 0.0f, 0, 0.0f, {{kGirlLeft, 1}, {kGirlRight, 1}}}),
    [](const testing::TestParamInfo<WalkerCase>& info) { return info.param.name; });

// Frame 7000 lies inside the countdown, so the last layer is present too. The five pictures in a
// row are the ground and two for each standing walker.
TEST_F(NightDrawing, DrawsSkyGroundWalkersConversationLabelAndCountdownInThatOrder) {
    std::vector<std::string> names = NamesOf(DrawAt(7000));
    EXPECT_EQ(names, (std::vector<std::string>{
                         "DrawPicture", "SetBlendMode", "DrawPicture", "SetBlendMode",
                         "DrawPicture", "DrawPicture", "DrawPicture", "DrawPicture", "DrawPicture",
                         "MakeColor", "DrawStringWithFont", "MakeColor", "DrawFormattedText"}));
}

}  // namespace
