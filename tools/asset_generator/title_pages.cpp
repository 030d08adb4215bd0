/*
 * Composes the title picture and the two instruction pages, back to front: whatever is painted
 * later covers what came before. PageWords supplies each line in the chosen language, FittedSize
 * shrinks it to its room, and its width at that size then centres or frames it. Both instruction
 * pages start from PaintPageBackground and end with PaintPrompt. Positions are fixed pixels on a
 * 640x480 canvas, so added lines or rows must be checked against what lies below them.
 */
#include "tools/asset_generator/title_pages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/night_rules.h"
#include "common/title_page_words.h"
#include "platform/language/catalogs.h"
#include "tools/asset_generator/characters.h"
#include "tools/asset_generator/drawing.h"
#include "tools/asset_generator/ground.h"
#include "tools/asset_generator/sky.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

const Color kPageText = Rgb(232, 234, 248);
const Color kPromptText = Rgb(255, 238, 196);
const Color kPromptGlow = Rgb(255, 190, 110, 0.6f);
const Color kHintText = Rgb(255, 222, 160);

// The largest size up to `size` at which the text fits `room` pixels: a translation may
// run longer than the Japanese it stands for.
int FittedSize(TextPainter& text, const std::string& line, int size, int room) {
    // Stops at 10 even if the line is still too wide, so a very long translation can run past its
    // room. A failed measurement gives 0, which counts as fitting.
    while (size > 10 && text.MeasureWidth(line, size) > room) {
        --size;
    }
    return size;
}

// Height of the hill's edge at x; y grows downwards, so the smallest value is the top. That is
// near 404 at x = 440. To the right it falls to about 465 at x = 640, to the left it leaves the
// picture near x = 216, and the sine adds a ripple of 1.2 pixels.
float TitleHillY(float x) {
    float d = (x - 440) / 250;
    return 404 + d * d * 95 + 1.2f * std::sin(x * 0.07f);
}

void PaintPrompt(Canvas& canvas, TextPainter& text, const std::string& prompt, int y) {
    int size = FittedSize(text, prompt, 22, 520);
    // Measured at the fitted size, not at 22, or a shrunken prompt would sit off centre: 300
    // pixels wide starts at x = 170.
    int width = text.MeasureWidth(prompt, size);
    PaintGlowingText(canvas, text, prompt, size, kWidth / 2 - width / 2, y, kPromptText,
                     kPromptGlow, 4);
}

// The page behind the instructions: the night, with a framed panel over it.
Canvas PaintPageBackground(TextPainter& text, const std::string& heading,
                           const std::string& pageNumber) {
    NightSkyLook look;
    look.seed = 31;
    look.starCount = 160;
    look.townLights = false;
    look.horizonY = 470;
    Canvas page = PaintNightSky(kWidth, kHeight, look);
    // The panel is mostly opaque, so the stars show only dimly behind the text. Its edges, 28 and
    // 612, are equally far from the sides, so text centred on the canvas is centred in it too.
    PaintRoundedRect(page, 28, 24, 612, 456, 16, Rgb(8, 12, 34, 0.84f));
    PaintRoundedFrame(page, 28, 24, 612, 456, 16, 1.5f, Rgb(214, 190, 130, 0.85f));
    PaintRoundedFrame(page, 34, 30, 606, 450, 12, 1.0f, Rgb(214, 190, 130, 0.25f));
    int headingSize = FittedSize(text, heading, 30, 400);
    int headingWidth = text.MeasureWidth(heading, headingSize);
    PaintGlowingText(page, text, heading, headingSize, kWidth / 2 - headingWidth / 2, 44,
                     Rgb(250, 246, 232), Rgb(120, 150, 255, 0.8f), 5);
    PaintShadowedText(page, text, pageNumber, 16, 556, 52, Rgb(170, 176, 210));
    PaintLine(page, 120, 90, 520, 90, 1.0f, Rgb(214, 190, 130), 0.5f, 0.5f);
    // The sparkles stand 22 pixels beyond the heading and follow its width: a heading 200 wide
    // puts them at x = 198 and 442.
    PaintSparkle(page, kWidth / 2 - headingWidth / 2 - 22, 60, 1.0f, 6, Rgb(255, 240, 200), 0.9f);
    PaintSparkle(page, kWidth / 2 + headingWidth / 2 + 22, 60, 1.0f, 6, Rgb(255, 240, 200), 0.9f);
    return page;
}

void PaintKeyCap(Canvas& canvas, TextPainter& text, const std::string& label, int x, int y,
                 int width) {
    // The darker shape lies 3 pixels lower and is painted first, so only its bottom edge shows, as
    // the side of a raised key.
    PaintRoundedRect(canvas, x, y + 3, x + width, y + 33, 6, Rgb(120, 126, 156));
    PaintRoundedRect(canvas, x, y, x + width, y + 30, 6, Rgb(228, 230, 242));
    PaintRoundedFrame(canvas, x, y, x + width, y + 30, 6, 1.0f, Rgb(150, 156, 186));
    int labelWidth = text.MeasureWidth(label, 18);
    Canvas rendered = text.Render(label, 18, Rgb(34, 38, 70));
    // The label is centred on the 30-pixel face, using the rendered height for the vertical
    // middle.
    canvas.Paste(rendered, x + width / 2 - labelWidth / 2, y + 15 - rendered.Height() / 2);
}

// Draws a row of key caps and returns the x just after the last one.
int PaintKeyRow(Canvas& canvas, TextPainter& text, const std::vector<std::string>& keys, int x,
                int y) {
    for (const std::string& key : keys) {
        // Short labels still get a cap 34 wide. A label of 40 pixels gets 62, and the next cap
        // starts 70 further on.
        int width = std::max(34, text.MeasureWidth(key, 18) + 22);
        PaintKeyCap(canvas, text, key, x, y, width);
        x += width + 8;
    }
    return x;
}

}  // namespace

// Looks the line up under the pages' own context. A line without a translation comes back in
// Japanese, so a gap in a catalog still leaves readable text.
std::string PageWords::operator()(const std::string& japanese) const {
    const char* translated = TranslatedText(language_, japanese.c_str(), kTitlePagesContext);
    return translated != nullptr ? translated : japanese;
}

// Looked up without the pages' context, unlike the operator above, so the two can give different
// translations of the same Japanese.
std::string PageWords::GameText(const std::string& japanese) const {
    const char* translated = TranslatedText(language_, japanese.c_str());
    return translated != nullptr ? translated : japanese;
}

Canvas PaintTitle(TextPainter& text, const PageWords& words) {
    NightSkyLook look;
    look.seed = 21;
    look.starCount = 280;
    look.horizonY = 396;
    Canvas title = PaintNightSky(kWidth, kHeight, look);
    HillLook hill;
    hill.surface = Rgb(22, 34, 44);
    hill.deep = Rgb(6, 9, 16);
    hill.rim = Rgb(80, 100, 140);
    hill.blade = Rgb(28, 42, 52);
    hill.seed = 22;
    hill.bladeHeight = 4;
    PaintHill(title, TitleHillY, hill);
    // The two of them on the top of the hill, looking up.
    Canvas girl = ScaleUp(GirlFromBehind(), 2);
    Canvas boy = ScaleUp(BoyFromBehind(), 2);
    // The hill is sampled 32 pixels right of each paste position, the middle of a figure 64 wide,
    // so each stands at the height of the ground under it: y is 340 for her and 344 for him.
    title.Paste(girl, 400, static_cast<int>(TitleHillY(432)) - 62);
    title.Paste(boy, 436, static_cast<int>(TitleHillY(468)) - 62);

    const std::string name = words(kGameName);
    int nameSize = FittedSize(text, name, 76, 540);
    int nameWidth = text.MeasureWidth(name, nameSize);
    PaintGlowingText(title, text, name, nameSize, kWidth / 2 - nameWidth / 2, 64,
                     Rgb(252, 248, 232), Rgb(110, 140, 255, 0.95f), 9);
    // Placed from the measured width, so the sparkle stays just past the end of the name in any
    // language.
    PaintSparkle(title, kWidth / 2 + nameWidth / 2 + 10, 70, 1.2f, 9, Rgb(255, 246, 210), 1.0f);
    const std::string subtitle = words(kGameSubtitle);
    int subtitleSize = FittedSize(text, subtitle, 24, 560);
    int subtitleWidth = text.MeasureWidth(subtitle, subtitleSize);
    PaintGlowingText(title, text, subtitle, subtitleSize, kWidth / 2 - subtitleWidth / 2, 170,
                     Rgb(210, 218, 246), Rgb(60, 80, 180, 0.7f), 4);
    PaintLine(title, 250, 160, 390, 160, 1.0f, Rgb(200, 210, 250), 0.0f, 0.0f);
    PaintLine(title, 230, 162, 320, 162, 1.0f, Rgb(200, 210, 250), 0.0f, 0.6f);
    PaintLine(title, 320, 162, 410, 162, 1.0f, Rgb(200, 210, 250), 0.6f, 0.0f);
    PaintPrompt(title, text, words(kStartPrompt), 428);
    return title;
}

Canvas PaintStoryPage(TextPainter& text, const PageWords& words) {
    Canvas page = PaintPageBackground(text, words(kStoryHeading), "1 / 2");
    // The goal names the mood that wins her, as the night shows it.
    std::vector<std::string> lines;
    for (const char* line : kStoryLines) {
        lines.push_back(words(line));
    }
    // The goal has to be the last of kStoryLines, which must not be empty; a "%s" in an earlier
    // line would be painted as it stands.
    std::string& goal = lines.back();
    const std::size_t slot = goal.find("%s");
    if (slot != std::string::npos) {
        // Levels count from 1 and the labels from 0. GameText is used so that the page shows the
        // same word as the game, and a goal without "%s" is left unchanged.
        goal.replace(slot, 2, words.GameText(affectionLabels[kGoodEndingLevel - 1].text));
    }
    // Each line is fitted by itself, so sizes may differ, but the step stays 31 pixels: the fifth
    // line starts at y = 230.
    for (size_t i = 0; i < lines.size(); ++i) {
        PaintShadowedText(page, text, lines[i], FittedSize(text, lines[i], 20, 536), 66,
                          106 + static_cast<int>(i) * 31, kPageText);
    }
    // A small picture of the night: she waits, he walks to her.
    PaintRoundedRect(page, 60, 300, 300, 398, 10, Rgb(20, 28, 62));
    // The ground covers the lower 32 pixels of the sky panel, and the frame is drawn after both to
    // cover their edges.
    PaintRoundedRect(page, 60, 366, 300, 398, 10, Rgb(24, 40, 38));
    PaintRoundedFrame(page, 60, 300, 300, 398, 10, 1.0f, Rgb(120, 130, 180, 0.6f));
    page.Paste(ScaleUp(GirlStanding(), 2), 76, 305);
    // One 32x32 cell of the sheet, doubled to 64x64, so his picture ends at y = 369, just below
    // the ground's upper edge at 366.
    page.Paste(ScaleUp(Crop(BoySheet(Facing::kLeft), 0, 0, 32, 32), 2), 212, 305);
    for (int dot = 0; dot < 5; ++dot) {
        PaintSoftDot(page, 160 + dot * 10, 350, 1.0f, Rgb(255, 230, 170), 0.9f);
    }

    PaintShadowedText(page, text, words(kMoodsHeading), 16, 330, 300, Rgb(200, 204, 230));
    // Two columns of three, the lowest label that wins her heart framed.
    auto labelX = [](int i) { return 336 + (i / 3) * 130; };
    // The columns fill downwards: label 4 is in the second column, second row, at (466, 348).
    auto labelY = [](int i) { return 324 + (i % 3) * 24; };
    for (int i = 0; i < 6; ++i) {
        const AffectionLabel& label = affectionLabels[i];
        const std::string shown = words.GameText(label.text);
        PaintShadowedText(page, text, shown, FittedSize(text, shown, 16, 120), labelX(i), labelY(i),
                          Rgb(label.red, label.green, label.blue));
    }
    const int good = kGoodEndingLevel - 1;
    const std::string goodLabel = words.GameText(affectionLabels[good].text);
    // Uses the same fitting as the loop above, so the frame matches the label as drawn. It reaches
    // at least 102 pixels past the label's x and grows for longer translations.
    const int goodWidth = text.MeasureWidth(goodLabel, FittedSize(text, goodLabel, 16, 120));
    PaintRoundedFrame(page, labelX(good) - 6, labelY(good) - 4,
                      labelX(good) + std::max(102, goodWidth + 8), labelY(good) + 20, 6, 1.2f,
                      Rgb(120, 255, 140, 0.8f));
    PaintPrompt(page, text, words(kNextPagePrompt), 414);
    return page;
}

Canvas PaintControlsPage(TextPainter& text, const PageWords& words) {
    Canvas page = PaintPageBackground(text, words(kControlsHeading), "2 / 2");
    for (int i = 0; i < kKeyRowCount; ++i) {
        const KeyRow& row = kKeyRows[i];
        // A cap is 33 pixels high with its side, so rows 46 apart leave 13 between them; four rows
        // would end at y = 281, above the hints at 312.
        int y = 110 + i * 46;
        PaintKeyRow(page, text, std::vector<std::string>(row.keys, row.keys + row.keyCount), 80, y);
        const std::string meaning = words(row.meaning);
        PaintShadowedText(page, text, meaning, FittedSize(text, meaning, 20, 330), 270, y + 4,
                          kPageText);
    }
    PaintLine(page, 120, 300, 520, 300, 1.0f, Rgb(214, 190, 130), 0.0f, 0.0f);
    int hintY = 312;
    for (const char* hint : kHints) {
        const std::string shown = words(hint);
        PaintShadowedText(page, text, shown, FittedSize(text, shown, 18, 536), 70, hintY,
                          kHintText);
        // Three hints start at 312, 344 and 376; a fourth, at 408, would run into the prompt at
        // 414.
        hintY += 32;
    }
    PaintPrompt(page, text, words(kStartPrompt), 414);
    return page;
}
