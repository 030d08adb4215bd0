/*
 * Turns a page number into a run of SayText calls, in the order the words are heard. The words
 * come from shared tables, so the loops here follow a table's length.
 */
#include "screens/title_narration.h"

#include "common/night_rules.h"
#include "common/title_page_words.h"
#include "platform/speech.h"

namespace {

void SayTitle() {
    SayText(kGameName);
    SayText(kGameSubtitle);
    SayText(kStartPrompt);
}

void SayStory() {
    SayText(kStoryHeading);
    // The label of level n sits at index n - 1.
    for (int line = 0; line < kStoryLineCount; ++line) {
        // The goal's %s is the mood that wins her; the other lines have none.
        SayText(kStoryLines[line], affectionLabels[kGoodEndingLevel - 1].text);
    }
    SayText(kMoodsHeading);
    for (const AffectionLabel& label : affectionLabels) {
        SayText(label.text);
    }
    SayText(kNextPagePrompt);
}

void SayControls() {
    SayText(kControlsHeading);
    for (const KeyRow& row : kKeyRows) {
        SayText(row.said, row.meaning);
    }
    for (const char* hint : kHints) {
        SayText(hint);
    }
    SayText(kStartPrompt);
}

}  // namespace

void SayTitlePage(int page) {
    if (page == 0) {
        SayTitle();
    } else if (page == 1) {
        SayStory();
    } else {
        // Any number other than 0 and 1 ends up here, not only 2.
        SayControls();
    }
}
