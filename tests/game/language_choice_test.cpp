// Which language a run is shown in, and what the catalogs hand back.
#include "platform/language/language_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/night_rules.h"
#include "platform/language/catalogs.h"

namespace {

struct ChoiceCase {
    const char* name;
    const char* chosen;
    const char* remembered;
    std::vector<std::string> preferred;
    const char* shown;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

const ChoiceCase kChoiceCases[] = {
    {"choice_over_everything", "en", "ja", {"ja_JP"}, "en"},
    {"japanese_chosen_on_an_english_system", "ja", "", {"en_US"}, "ja"},
    {"remembered_over_system", "", "en", {"ja"}, "en"},
    {"system_japanese", "", "", {"ja_JP"}, "ja"},
    {"system_japanese_any_spelling", "", "", {"JA-jp"}, "ja"},
    {"system_english", "", "", {"en_GB"}, "en"},
    {"system_other_language_gives_english", "", "", {"de_DE"}, "en"},
    {"first_language_we_have_wins", "", "", {"de", "ja", "en"}, "ja"},
    {"no_system_language_gives_english", "", "", {}, "en"},
    {"posix_c_locale_gives_english", "", "", {"C"}, "en"},
    {"remembered_language_we_lack_is_no_choice", "", "xx", {"ja"}, "ja"},
};

class LanguageChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoiceTest, FirstMatchWins) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(ChooseLanguage(c.chosen, c.remembered, c.preferred), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Choices, LanguageChoiceTest, testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogsTest, JapaneseAndEnglishAreShown) {
    EXPECT_EQ(ShownLanguages(), (std::vector<std::string>{"en", "ja"}));
    EXPECT_TRUE(IsShownLanguage("ja"));
    EXPECT_FALSE(IsShownLanguage("EN"));
    EXPECT_FALSE(IsShownLanguage(""));
}

TEST(CatalogsTest, JapaneseIsShownAsItIsAndEnglishFromItsCatalog) {
    // The label's bytes are CP932 here, as the game holds them.
    const char* mood = affectionLabels[kGoodEndingLevel - 1].text;
    EXPECT_EQ(TranslatedText("ja", mood), nullptr);
    ASSERT_NE(TranslatedText("en", mood), nullptr);
    EXPECT_STREQ(TranslatedText("en", mood), "(good chance?)");
    EXPECT_EQ(TranslatedText("en", "no such text"), nullptr);
    EXPECT_EQ(TranslatedText("xx", mood), nullptr);
    // The words of the title pictures are only for the pictures.
    EXPECT_EQ(TranslatedText("en", mood, kTitlePagesContext), nullptr);
}

TEST(CatalogsTest, APictureInAnotherLanguageKeepsItsName) {
    EXPECT_EQ(LanguagePicturePath("en", "./Graph/Title/a.png"), "./locale/en/Graph/Title/a.png");
}

}  // namespace
