// Which language a run is shown in, and what the catalogs hand back.
#include "platform/language/language_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/night_rules.h"
#include "platform/language/catalogs.h"
#include "platform/language/locale_environment.h"

namespace {

// One line of the priority table. An empty chosen or remembered string means there is none, and
// the preferred languages are tried in their order.
struct ChoiceCase {
    const char* name;
    const char* chosen;
    const char* remembered;
    std::vector<std::string> preferred;
    const char* shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. It makes failures print the case name.
void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

// The order is the player's choice, the remembered language, the first preferred language that the
// game has, then English. With {"de", "ja", "en"}, "de" is passed over and "ja" wins although "en"
// follows. A remembered "xx" is skipped in the same way instead of leading straight to English.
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

// The system's language on Linux, read from the environment as gettext programs read it.
struct EnvironmentCase {
    const char* name;
    // A variable missing from the map is unset; one mapped to "" is set but empty, and both must
    // give the same result.
    std::map<std::string, std::string> variables;
    // The exact list expected, including languages the game lacks; leaving those out is up to
    // ChooseLanguage.
    std::vector<std::string> locales;
    const char* shown;
};

void PrintTo(const EnvironmentCase& c, std::ostream* out) {
    *out << c.name;
}

// The locale comes from the first non-empty one of LC_ALL, LC_MESSAGES and LANG. The entries of
// LANGUAGE go in front of it, empty ones dropped: ":de::en_GB:" with LANG ja_JP.UTF-8 gives de,
// en_GB, ja_JP.UTF-8, and so English. When the locale is unset, C, POSIX or C.UTF-8, LANGUAGE is
// ignored and the list is empty, which ends in English.
const EnvironmentCase kEnvironments[] = {
    {"lang_alone", {{"LANG", "ja_JP.UTF-8"}}, {"ja_JP.UTF-8"}, "ja"},
    {"language_over_lang",
     {{"LANGUAGE", "ja"}, {"LANG", "en_US.UTF-8"}},
     {"ja", "en_US.UTF-8"},
     "ja"},
    {"language_list_in_its_order",
     {{"LANGUAGE", "de:ja:en"}, {"LANG", "de_DE.UTF-8"}},
     {"de", "ja", "en", "de_DE.UTF-8"},
     "ja"},
    {"language_list_empty_entries",
     {{"LANGUAGE", ":de::en_GB:"}, {"LANG", "ja_JP.UTF-8"}},
     {"de", "en_GB", "ja_JP.UTF-8"},
     "en"},
    {"language_list_without_a_language_we_have",
     {{"LANGUAGE", "de:fr"}, {"LANG", "ja_JP.UTF-8"}},
     {"de", "fr", "ja_JP.UTF-8"},
     "ja"},
    {"lc_all_over_lang",
     {{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}},
     {"ja_JP.UTF-8"},
     "ja"},
    {"lc_all_over_lc_messages",
     {{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}},
     {"en_GB.UTF-8"},
     "en"},
    {"lc_messages_over_lang",
     {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}},
     {"ja_JP.UTF-8"},
     "ja"},
    {"c_locale_ignores_language", {{"LANGUAGE", "ja"}, {"LANG", "C"}}, {}, "en"},
    {"posix_locale_ignores_language", {{"LANGUAGE", "ja"}, {"LC_ALL", "POSIX"}}, {}, "en"},
    {"c_utf8_ignores_language", {{"LANGUAGE", "ja"}, {"LANG", "C.UTF-8"}}, {}, "en"},
    {"lc_all_c_over_japanese_lang", {{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, {}, "en"},
    {"no_locale_ignores_language", {{"LANGUAGE", "ja"}}, {}, "en"},
    {"empty_lc_all_counts_as_unset",
     {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}},
     {"ja_JP.UTF-8"},
     "ja"},
    {"empty_language_counts_as_unset",
     {{"LANGUAGE", ""}, {"LANG", "ja_JP.UTF-8"}},
     {"ja_JP.UTF-8"},
     "ja"},
    {"empty_lang", {{"LANGUAGE", "ja"}, {"LANG", ""}}, {}, "en"},
    {"nothing_set", {}, {}, "en"},
};

class LocaleEnvironmentTest : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(LocaleEnvironmentTest, ReadsAsGettextDoes) {
    const EnvironmentCase& c = GetParam();
    const std::vector<std::string> locales =
        LocalesFromEnvironment([&](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found != c.variables.end() ? found->second.c_str() : nullptr;
        });
    EXPECT_EQ(locales, c.locales);
    // With no choice and nothing remembered, the list alone decides.
    EXPECT_EQ(ChooseLanguage("", "", locales), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Environments, LocaleEnvironmentTest, testing::ValuesIn(kEnvironments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageOfLocaleTest, TakesTheLanguageOfAnySpelling) {
    // The language is what stands before the first "_", "-", "." or "@", in lower case. An empty
    // locale gives an empty language.
    const std::pair<const char*, const char*> kSpellings[] = {
        {"en", "en"},          {"EN", "en"},      {"en_US", "en"}, {"en-US", "en"},
        {"ja_JP.UTF-8", "ja"}, {"ja@euro", "ja"}, {"", ""},
    };
    for (const auto& [locale, language] : kSpellings) {
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
    }
}

TEST(CatalogsTest, JapaneseAndEnglishAreShown) {
    EXPECT_EQ(ShownLanguages(), (std::vector<std::string>{"en", "ja"}));
    EXPECT_TRUE(IsShownLanguage("ja"));
    // The match is exact here, so a system spelling such as "EN" has to go through
    // LanguageOfLocale first.
    EXPECT_FALSE(IsShownLanguage("EN"));
    EXPECT_FALSE(IsShownLanguage(""));
}

TEST(CatalogsTest, JapaneseIsShownAsItIsAndEnglishFromItsCatalog) {
    // The label's bytes are CP932 here, as the game holds them.
    const char* mood = affectionLabels[kGoodEndingLevel - 1].text;
    // Null tells the caller to show the original text, which is why Japanese needs no translation
    // of its own.
    EXPECT_EQ(TranslatedText("ja", mood), nullptr);
    ASSERT_NE(TranslatedText("en", mood), nullptr);
    EXPECT_STREQ(TranslatedText("en", mood), "(good chance?)");
    // An unknown text and an unknown language give null as well, so the caller's fallback is the
    // same for all three.
    EXPECT_EQ(TranslatedText("en", "no such text"), nullptr);
    EXPECT_EQ(TranslatedText("xx", mood), nullptr);
    // The words of the title pictures are only for the pictures.
    EXPECT_EQ(TranslatedText("en", mood, kTitlePagesContext), nullptr);
}

TEST(CatalogsTest, APictureInAnotherLanguageKeepsItsName) {
    // The language directory goes in after the leading "./", and the rest of the path is
    // unchanged.
    EXPECT_EQ(LanguagePicturePath("en", "./Graph/Title/a.png"), "./locale/en/Graph/Title/a.png");
}

}  // namespace
