// What narration says, line by line and frame by frame, in every language: the words of the
// screen as they first show, her mood as it changes, where she is after each step, and
// nothing twice. Narration is off here, as it is by default: the lines are handed over all
// the same (a page shows them to screen readers), and the night keeps its every frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/night_rules.h"
#include "common/title_page_words.h"
#include "game/affection_level.h"
#include "game/dialogue.h"
#include "platform/language/catalog_table.h"
#include "platform/language/catalogs.h"
#include "platform/platform.h"
#include "platform/speech.h"
#include "platform/spoken_pieces.h"
#include "shell/game_main.h"
#include "tests/game/night_fixture.h"
#include "tests/game/night_scripts.h"
#include "tests/game/recorded_calls.h"

namespace {

using recording::SpokenLine;

// A piece as the game says it: its Japanese text, and what fills its %s or %d.
struct Piece {
    const char* text;
    const char* inserted = nullptr;
    int number = -1;
};

// A line heard, by the night's frame, for the scripts that never press Enter in the night
// (every frame of the night is then shown once, in order).
struct Heard {
    int nightFrame;
    std::vector<Piece> pieces;
};

// The night's frame 0 is drawn in the frame that finishes the title.
constexpr int kNightFirstShown = kNightBegins - 1;

Piece Row(int conversation, int row) {
    return {kDialogueScript[conversation - 1][row]};
}
Piece Mood(int level) {
    return {"彼女の気持ち：%s", affectionLabels[level - 1].text};
}
Piece StepsLeft(int steps) {
    return {"彼女まで左へ%d歩", nullptr, steps};
}
const Piece kCloser = {"彼女が近づいてきた"};
const std::vector<Piece> kReplyList = {
    {"上キー：%s", replyLabels[0]},
    {"下キー：%s", replyLabels[1]},
    {"左キー：%s", replyLabels[2]},
    {"右キー：%s", replyLabels[3]},
};

// GoodNight: sensible, cool, sensible and silent replies bring her to "made it", after which
// she comes closer every reaction while he walks left to her.
const std::vector<Heard> kGoodNightHeard = {
    {60, {Row(1, 0)}},
    {180, kReplyList},
    {181, {{replyLabels[0]}}},
    {360, {Row(1, 1)}},
    {480, {Row(1, 5), Mood(3)}},
    {1200, {Row(2, 0)}},
    {1320, kReplyList},
    {1321, {{replyLabels[2]}}},
    {1500, {Row(2, 3)}},
    {1620, {Row(2, 7), Mood(4)}},
    {2400, {Row(3, 0)}},
    {2520, kReplyList},
    {2521, {{replyLabels[0]}}},
    {2700, {Row(3, 1)}},
    {2820, {Row(3, 5), Mood(5)}},
    {3600, {Row(4, 0)}},
    {3720, kReplyList},
    {3900, {Row(4, 2)}},
    {4020, {Row(4, 6), Mood(6)}},
    {4172, {StepsLeft(19)}},
    {4230, {kCloser, StepsLeft(17)}},
    {4294, {StepsLeft(16)}},
    {4355, {StepsLeft(15)}},
    {4416, {StepsLeft(14)}},
    {4477, {StepsLeft(13)}},
    {4530, {kCloser, StepsLeft(10)}},
    {4599, {StepsLeft(9)}},
    {4660, {StepsLeft(8)}},
    {4721, {StepsLeft(7)}},
    {4782, {StepsLeft(6)}},
    {4800, {Row(5, 0)}},
    {4920, kReplyList},
    {5100, {Row(5, 2)}},
    {5220, {Row(5, 6)}},
    {5372, {StepsLeft(5)}},
    {5430, {kCloser, StepsLeft(2)}},
    {5494, {{"彼女はすぐ左隣、あと一歩"}}},
    {5530, {{"Congratulations!"}}},
};

// BadNight: no key, every reply silent, and the sun comes up on them.
const std::vector<Heard> kBadNightHeard = [] {
    std::vector<Heard> heard;
    for (int c = 1; c <= kConversationCount; ++c) {
        const int start = kConversationStarts[c - 1];
        heard.push_back({start, {Row(c, 0)}});
        heard.push_back({start + kChoiceBegins, kReplyList});
        heard.push_back({start + kReplyBegins, {Row(c, 2)}});
        // The silent reply raises her mood in the first, fourth and sixth conversations.
        std::vector<Piece> answer = {Row(c, 6)};
        if (c == 1 || c == 4 || c == 6) {
            answer.push_back(Mood(c == 1 ? 3 : c == 4 ? 4 : 5));
        }
        heard.push_back({start + kResponseBegins, answer});
    }
    for (int seconds = 5; seconds >= 1; --seconds) {
        heard.push_back({kNightFrames - seconds * 60 + 1, {{kCountdownFormat, nullptr, seconds}}});
    }
    heard.push_back({kNightFrames + 1, {{"Too bad..."}}});
    return heard;
}();

// The piece as a player of this language hears it.
std::string InLanguage(const std::string& language, const char* text) {
    const char* translated = SpokenTranslation(language, text);
    return translated != nullptr ? translated : text;
}

std::string InLanguage(const std::string& language, const Piece& piece) {
    std::string heard = InLanguage(language, piece.text);
    if (piece.inserted != nullptr) {
        heard = FilledIn(heard, "%s", InLanguage(language, piece.inserted));
    }
    if (piece.number != -1) {
        heard = FilledIn(heard, "%d", std::to_string(piece.number));
    }
    return heard;
}

std::vector<SpokenLine> PlayAndListen(const std::string& language, const KeyScript& script) {
    PlayWholeRun(language, script);
    return RecordingPlatform::SpokenLines();
}

struct NarrationCase {
    const char* name;
    KeyScript (*script)();
    const std::vector<Heard>* heard;
    const char* language;
};

void PrintTo(const NarrationCase& c, std::ostream* out) {
    *out << c.name << " in " << c.language;
}

const NarrationCase kCases[] = {
    {"good_night", GoodNight, &kGoodNightHeard, "ja"},
    {"good_night", GoodNight, &kGoodNightHeard, "en"},
    {"bad_night", BadNight, &kBadNightHeard, "ja"},
    {"bad_night", BadNight, &kBadNightHeard, "en"},
};

class NightHeard : public testing::TestWithParam<NarrationCase> {};

TEST_P(NightHeard, EveryLineInItsFrameAndOrder) {
    const NarrationCase& c = GetParam();
    const std::vector<SpokenLine> lines = PlayAndListen(c.language, c.script());
    // The title's three pages come before the night, its ending's words last of the night.
    std::vector<SpokenLine> night;
    for (const SpokenLine& line : lines) {
        if (line.frame >= kNightFirstShown &&
            line.frame <= kNightFirstShown + c.heard->back().nightFrame) {
            night.push_back(line);
        }
    }
    ASSERT_EQ(night.size(), c.heard->size());
    for (std::size_t i = 0; i < night.size(); ++i) {
        const Heard& expected = (*c.heard)[i];
        EXPECT_EQ(night[i].frame - kNightFirstShown, expected.nightFrame) << "line " << i;
        std::vector<std::string> pieces;
        for (const Piece& piece : expected.pieces) {
            pieces.push_back(InLanguage(c.language, piece));
        }
        EXPECT_EQ(night[i].pieces, pieces) << "night frame " << expected.nightFrame;
    }
    // Every line is news: no piece is repeated by the next line.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].pieces, lines[i - 1].pieces) << "frame " << lines[i].frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Nights, NightHeard, testing::ValuesIn(kCases), [](const auto& info) {
    return std::string(info.param.name) + "_" + info.param.language;
});

// The words a title picture shows, in a language; a %s shows as the mood that wins her.
std::vector<std::string> PageWordsOf(const std::string& language) {
    std::vector<std::string> words;
    for (int i = 0; i < kCatalogCount; ++i) {
        if (language != kCatalogs[i].language) {
            continue;
        }
        for (int e = 0; e < kCatalogs[i].entryCount; ++e) {
            const CatalogEntry& entry = kCatalogs[i].entries[e];
            if (std::string(entry.context) == kTitlePagesContext) {
                words.push_back(
                    FilledIn(entry.translated, "%s",
                             InLanguage(language, affectionLabels[kGoodEndingLevel - 1].text)));
            }
        }
    }
    return words;
}

TEST(TitleHeard, EachPageSaysTheWordsItsPictureShowsAsItFirstShows) {
    for (const std::string& language : ShownLanguages()) {
        if (language == kOriginalLanguage) {
            continue;
        }
        SCOPED_TRACE(language);
        // Enter held: the pages turn at frames 61 and 122, the night begins at 183.
        const std::vector<SpokenLine> lines = PlayAndListen(
            language, Keys(kNightBegins).Hold(kKeyEnter, 0, kNightBegins - 1).Build());
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0].frame, 0);
        EXPECT_EQ(lines[1].frame, 61);
        EXPECT_EQ(lines[2].frame, 122);
        std::string heard;
        for (int page = 0; page < 3; ++page) {
            for (const std::string& piece : lines[page].pieces) {
                heard += piece + "\n";
            }
        }
        for (const std::string& words : PageWordsOf(language)) {
            EXPECT_NE(heard.find(words), std::string::npos) << words;
        }
        // Each page's own words, and its prompt last: the player knows what Enter does.
        EXPECT_EQ(lines[0].pieces.back(), InLanguage(language, kStartPrompt));
        EXPECT_EQ(lines[1].pieces.back(), InLanguage(language, kNextPagePrompt));
        EXPECT_EQ(lines[2].pieces.back(), InLanguage(language, kStartPrompt));
    }
}

// The walk as told: after his step or her move, how far she is, and a warning where one more
// step or move would end the night.
struct WalkCase {
    const char* name;
    float boyX;
    float girlX;
    int girlAnchorX;
    int level;
    // The key held in the first frame, for one step, or 0 for none.
    int key;
    // Between the first two conversations: a step ends 30 frames after it starts, a move of
    // hers 29 after the reaction frame 900.
    int firstFrame;
    int lastFrame;
    std::vector<Piece> told;
};

void PrintTo(const WalkCase& c, std::ostream* out) {
    *out << c.name;
}

const WalkCase kWalks[] = {
    {"step_left_towards_her", 345.0f, 265.0f, 345, 2, kKeyLeft, 610, 640, {StepsLeft(19)}},
    {"step_right_to_the_edge",
     418.0f,
     265.0f,
     345,
     2,
     kKeyRight,
     610,
     640,
     {StepsLeft(47), {"これ以上右へ行くと、夜が終わってしまう"}}},
    {"she_backs_away_to_the_edge",
     345.0f,
     183.0f,
     352,
     2,
     0,
     890,
     929,
     {{"彼女が少し離れた"}, StepsLeft(49), {"彼女がもう一度離れたら、夜が終わってしまう"}}},
    {"she_comes_right_beside_him",
     345.0f,
     319.0f,
     345,
     6,
     0,
     890,
     929,
     {{"彼女が近づいてきた"}, {"彼女はすぐ左隣、あと一歩"}}},
};

class WalkTold : public NightTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTold, AfterAStepOrAMoveOnce) {
    const WalkCase& c = GetParam();
    night->boy.x = c.boyX;
    night->girl.x = c.girlX;
    night->girlAnchorX = c.girlAnchorX;
    night->frameCount = c.firstFrame;
    night->narration = NightNarration(c.level);
    AffectionLevel = c.level;
    Keys keys(c.lastFrame - c.firstFrame + 40);
    if (c.key != 0) {
        keys.Hold(c.key, 0);
    }
    RecordingPlatform::SetKeyScript(keys.Build());
    // Past the frame the step or the move ends, to hear that it is told once.
    ASSERT_EQ(RunUntil(c.lastFrame + 30), 0);
    const std::vector<SpokenLine>& lines = RecordingPlatform::SpokenLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].frame, c.lastFrame - c.firstFrame);
    std::vector<std::string> told;
    for (const Piece& piece : c.told) {
        told.push_back(InLanguage(kOriginalLanguage, piece));
    }
    EXPECT_EQ(lines[0].pieces, told);
}

INSTANTIATE_TEST_SUITE_P(Walks, WalkTold, testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

// A format is filled in as printf would fill it: its first conversion, and each "%%" a
// percent sign, never one that the value brought in.
TEST(FilledIn, FillsTheFirstConversionAndTurnsEachDoublePercentIntoOne) {
    struct Case {
        const char* text;
        const char* conversion;
        const char* value;
        const char* filled;
    };
    const Case cases[] = {
        {"Sunrise in %d", "%d", "6", "Sunrise in 6"},
        {"On its way: %d %%", "%d", "40", "On its way: 40 %"},
        {"%s and %s", "%s", "up", "up and %s"},
        {"%s", "%s", "100%%", "100%%"},
        {"No format", "%d", "1", "No format"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FilledIn(c.text, c.conversion, c.value), c.filled) << c.text;
    }
}

}  // namespace
