/*
 * Creates fonts through the platform layer, draws or measures CP932 text with them, and judges the
 * result from the returned widths and from pixels read back off the screen. FindLit reduces an
 * area to the bounds of its non-black pixels, while Row captures one line of pixels so that two
 * drawings can be compared exactly. The parameterised suites run tables of widths and of face
 * names; the other tests cover colour, line feeds, formatted text, the cache of rendered lines and
 * released fonts. Tests that look for lit pixels rely on the screen being black before they draw.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

// CP932 bytes, as the game's own texts are.
constexpr char kHiraganaA[] = "\x82\xa0";                           // あ
constexpr char kAiu[] = "\x82\xa0\x82\xa2\x82\xa4";                 // あいう
constexpr char kTwoLines[] = "\x82\xa0\x82\xa0\n\x82\xa0\x82\xa0";  // ああ / ああ

constexpr int kSize = 18;

int MakeMsGothic() {
    return CreateFontToHandle("MS Gothic", kSize, 4, -1, -1, -1, 0, -1);
}

struct LitArea {
    // The start values are inverted, 1048576 for the minimums and -1 for the maximums, so the
    // first lit pixel replaces all four. All bounds are inclusive, and an area with nothing lit
    // keeps right at -1, which is what Empty tests.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};

// The bounding box of every non-black pixel inside the given area.
LitArea FindLit(int x0, int y0, int width, int height) {
    LitArea area;
    for (int y = y0; y < y0 + height; ++y) {
        for (int x = x0; x < x0 + width; ++x) {
            if (Rgb(ReadBackScreenPixel(x, y)) != 0) {
                area.left = std::min(area.left, x);
                area.top = std::min(area.top, y);
                area.right = std::max(area.right, x);
                area.bottom = std::max(area.bottom, y);
            }
        }
    }
    return area;
}

std::vector<unsigned int> Row(int x0, int y, int width) {
    std::vector<unsigned int> row;
    for (int x = x0; x < x0 + width; ++x) {
        row.push_back(ReadBackScreenPixel(x, y));
    }
    return row;
}

struct WidthCase {
    const char* text;
    int length;
    int expected;  // in a fixed-pitch 18 px face: 18 full width, 9 half width
};

void PrintTo(const WidthCase& c, std::ostream* out) {
    *out << c.length << " bytes of a " << std::strlen(c.text) << "-byte text";
}

// A kana takes two bytes and 18 px, an ASCII letter one byte and 9 px. Four bytes of the mixed
// text give 9 + 9 + 18 = 36. The line feed in kTwoLines counts as a byte but adds no width, so its
// nine bytes give 4 x 18 = 72.
const WidthCase kWidthCases[] = {
    {kAiu, 6, 54},          // whole text
    {kAiu, 4, 36},          // the first two characters
    {kAiu, 3, 18},          // never half a double-byte character
    {kAiu, 0, 0},           //
    {"AB\x82\xa0", 4, 36},  // mixed widths
    {"AB", 100, 18},        // a length past the end stops at the end
    {kTwoLines, 9, 72},     // measured as one line
};

class TextWidthTest : public PlatformTest, public testing::WithParamInterface<WidthCase> {};

TEST_P(TextWidthTest, MeasuresTheFirstLengthBytes) {
    const WidthCase c = GetParam();
    const int font = MakeMsGothic();
    ASSERT_GE(font, 0);
    EXPECT_EQ(GetStringWidthWithFont(c.text, c.length, font, 0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextWidthTest, testing::ValuesIn(kWidthCases));

TEST_F(PlatformTest, TextIsDrawnFromItsTopLeftInTheExactColourWithoutSmoothing) {
    const int font = MakeMsGothic();
    const unsigned int color = MakeColor(200, 150, 100);
    DrawStringWithFont(100, 60, kAiu, color, font, 0, 0);

    // The search begins 10 px left of and above the drawing position, so pixels spilled past that
    // corner are found too and fail the checks below.
    const LitArea lit = FindLit(90, 50, 100, 40);
    ASSERT_FALSE(lit.Empty());
    // The first glyph may have blank columns before its first stroke, so an inset of up to 3 px is
    // accepted.
    EXPECT_GE(lit.left, 100);
    EXPECT_LE(lit.left, 103);
    EXPECT_GE(lit.top, 60);
    EXPECT_LT(lit.bottom, 60 + kSize + 1);
    EXPECT_LE(lit.right, 100 + GetStringWidthWithFont(kAiu, 6, font, 0));
    // Smoothed edges would show as shades between black and the text colour.
    for (int y = lit.top; y <= lit.bottom; ++y) {
        for (int x = lit.left; x <= lit.right; ++x) {
            const unsigned int pixel = Rgb(ReadBackScreenPixel(x, y));
            ASSERT_TRUE(pixel == 0 || pixel == Rgb(color)) << x << "," << y;
        }
    }
}

TEST_F(PlatformTest, LineFeedStartsTheNextLineOneCellHeightPlusOneLower) {
    const int font = MakeMsGothic();
    DrawStringWithFont(40, 100, kTwoLines, MakeColor(255, 255, 255), font, 0, 0);
    const LitArea lit = FindLit(30, 90, 60, 60);
    ASSERT_FALSE(lit.Empty());
    // IPAGothic's cell at 18 px is 18 px high, so lines are 19 px apart.
    constexpr int kLineHeight = kSize + 1;
    EXPECT_GE(lit.bottom, lit.top + kLineHeight);
    // Both lines hold the same text, so each pixel row of the first must reappear 19 px lower. The
    // 40 px compared cover the two characters, which are 36 px wide together.
    for (int y = lit.top; y < lit.top + kSize; ++y) {
        EXPECT_EQ(Row(40, y, 40), Row(40, y + kLineHeight, 40)) << "row " << y;
    }
    EXPECT_EQ(lit.left, FindLit(30, 90 + kLineHeight, 60, 60).left);
}

TEST_F(PlatformTest, FormattedTextFormatsLikePrintfInTheDefaultFont) {
    const unsigned int white = MakeColor(255, 255, 255);
    DrawFormattedText(10, 10, white, "%s%d", "\x93\xfa", 42);  // 日42
    // The literal is split because a hex escape takes in every hex digit after it: in one piece,
    // the 4 and the 2 would become part of \xfa.
    DrawFormattedText(10, 60, white,
                      "\x93\xfa"
                      "42");
    const LitArea lit = FindLit(0, 0, 200, 40);
    // Without this check two blank areas would compare equal and the rows would prove nothing.
    ASSERT_FALSE(lit.Empty());
    for (int y = 0; y < 40; ++y) {
        EXPECT_EQ(Row(0, y, 200), Row(0, y + 50, 200)) << "row " << y;
    }
}

TEST_F(PlatformTest, FormattedTextLongerThanItsBufferIsCutNotOverrun) {
    const std::string longText(5000, 'x');
    EXPECT_EQ(DrawFormattedText(0, 0, MakeColor(255, 255, 255), "%s", longText.c_str()), 0);
}

TEST_F(PlatformTest, TextCacheStaysBoundedAndReusesRepeatedLines) {
    const int font = MakeMsGothic();
    DrawStringWithFont(0, 0, "same", MakeColor(255, 255, 255), font, 0, 0);
    const std::size_t afterOne = RenderedLineCount();
    // Only the colour differs from the first call, so an unchanged count shows that a rendered
    // line is shared between colours.
    DrawStringWithFont(0, 0, "same", MakeColor(0, 255, 255), font, 0, 0);
    EXPECT_EQ(RenderedLineCount(), afterOne);

    // Each number is a different text, so 2000 lines are requested where at most 256 may remain.
    for (int i = 0; i < 2000; ++i) {
        DrawFormattedText(0, 0, MakeColor(255, 255, 255), "%d", i);
    }
    EXPECT_LE(RenderedLineCount(), 256u);
}

TEST_F(PlatformTest, ReleasedFontDrawsAndMeasuresNothing) {
    const int font = MakeMsGothic();
    ASSERT_EQ(ReleaseFont(font), 0);
    DrawStringWithFont(10, 10, kHiraganaA, MakeColor(255, 255, 255), font, 0, 0);
    EXPECT_TRUE(FindLit(0, 0, 60, 60).Empty());
    // A released font gives -1, unlike the 0 that a usable font gives for a length of 0.
    EXPECT_EQ(GetStringWidthWithFont(kHiraganaA, 2, font, 0), -1);
}

struct FaceCase {
    const char* face;  // CP932
    const char* expectedFamily;
    int kanaWidth;  // of あ at 20 px; 0: any width
};

void PrintTo(const FaceCase& c, std::ostream* out) {
    *out << "face expecting " << (c.expectedFamily ? c.expectedFamily : "any Japanese font");
}

// Windows faces go to their nearest free face; an unknown face still gets Japanese glyphs.
const FaceCase kFaceCases[] = {
    {"MS Gothic", "IPAGothic", 20},
    {"\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e", "IPAGothic", 20},  // ＭＳ ゴシック
    {"Yu Gothic", "IPAPGothic", 0},
    {"\x9f\xe0\x83\x53\x83\x56\x83\x62\x83\x4e", "IPAPGothic", 0},  // 游ゴシック
    {"IPAGothic", "IPAGothic", 20},
    {"No Such Face At All", nullptr, 0},
};

class FontFallbackTest : public PlatformTest, public testing::WithParamInterface<FaceCase> {};

TEST_P(FontFallbackTest, FindsAFaceThatDrawsKana) {
    const FaceCase c = GetParam();
    const int font = CreateFontToHandle(c.face, 20, 4, -1, -1, -1, 0, -1);
    ASSERT_GE(font, 0);
    // A null family means that the choice of face is left open; the font must still report some
    // name.
    if (c.expectedFamily) {
        EXPECT_EQ(FontFamilyName(font), c.expectedFamily);
    } else {
        EXPECT_FALSE(FontFamilyName(font).empty());
    }
    const int width = GetStringWidthWithFont(kHiraganaA, 2, font, 0);
    if (c.kanaWidth) {
        EXPECT_EQ(width, c.kanaWidth);
    } else {
        // Where the exact width depends on the face, the kana must at least be wider than half of
        // the 20 px size.
        EXPECT_GT(width, 10);
    }
    DrawStringWithFont(10, 10, kHiraganaA, MakeColor(255, 255, 255), font, 0, 0);
    EXPECT_FALSE(FindLit(0, 0, 50, 50).Empty());
}

INSTANTIATE_TEST_SUITE_P(Faces, FontFallbackTest, testing::ValuesIn(kFaceCases));

TEST_F(PlatformTest, ProportionalAndFixedPitchFacesMeasureDifferently) {
    const int gothic = CreateFontToHandle("MS Gothic", 20, 4, -1, -1, -1, 0, -1);
    const int proportional = CreateFontToHandle("Yu Gothic", 20, 4, -1, -1, -1, 0, -1);
    // Four narrow letters and four wide ones tell the pitch: equal totals in a fixed-pitch face, a
    // smaller total for the narrow ones in a proportional face.
    EXPECT_EQ(GetStringWidthWithFont("iiii", 4, gothic, 0),
              GetStringWidthWithFont("WWWW", 4, gothic, 0));
    EXPECT_LT(GetStringWidthWithFont("iiii", 4, proportional, 0),
              GetStringWidthWithFont("WWWW", 4, proportional, 0));
}

TEST_F(PlatformTest, MissingFaceIsReportedOnceOnStderr) {
    testing::internal::CaptureStderr();
    CreateFontToHandle("Missing Face For Stderr", 20, 4, -1, -1, -1, 0, -1);
    CreateFontToHandle("Missing Face For Stderr", 20, 4, -1, -1, -1, 0, -1);
    const std::string output = testing::internal::GetCapturedStderr();
    // Line feeds are counted over both requests, so the second one for the same name has to stay
    // silent.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_NE(output.find("Missing Face For Stderr"), std::string::npos) << output;
}

}  // namespace
