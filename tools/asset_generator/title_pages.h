// The title picture and the two pages of instructions drawn over it, in each language.
#pragma once

#include <string>

#include "tools/asset_generator/canvas.h"
#include "tools/asset_generator/text.h"

// The words painted into the pages in one language: the Japanese written in
// title_pages.cpp, or its translation from that language's catalog where it has one.
class PageWords {
public:
    explicit PageWords(std::string language) : language_(std::move(language)) {}
    // One of the pages' own lines.
    std::string operator()(const std::string& japanese) const;
    // A text the night draws too, such as a mood label, translated as the game shows it.
    std::string GameText(const std::string& japanese) const;

private:
    std::string language_;
};

Canvas PaintTitle(TextPainter& text, const PageWords& words);
// The story and the goal.
Canvas PaintStoryPage(TextPainter& text, const PageWords& words);
// The keys, with a hint or two.
Canvas PaintControlsPage(TextPainter& text, const PageWords& words);
