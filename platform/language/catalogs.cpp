/*
 * Answers which languages can be shown and finds translations by walking the built-in catalog
 * tables. A lookup first picks the catalog by its exact language name, then the first entry whose
 * original and context both match. The translations returned point into those tables, so callers
 * free nothing.
 */
#include "platform/language/catalogs.h"

#include <algorithm>
#include <cstring>

#include "platform/language/catalog_table.h"

namespace {

const Catalog* FindCatalog(const std::string& language) {
    for (int i = 0; i < kCatalogCount; ++i) {
        if (language == kCatalogs[i].language) {
            return &kCatalogs[i];
        }
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> ShownLanguages() {
    std::vector<std::string> languages = {kOriginalLanguage};
    for (int i = 0; i < kCatalogCount; ++i) {
        languages.push_back(kCatalogs[i].language);
    }
    std::sort(languages.begin(), languages.end());
    return languages;
}

bool IsShownLanguage(const std::string& language) {
    return language == kOriginalLanguage || FindCatalog(language) != nullptr;
}

const char* TranslatedText(const std::string& language, const char* text, const char* context) {
    const Catalog* catalog = FindCatalog(language);
    if (catalog == nullptr || text == nullptr) {
        return nullptr;
    }
    // A few dozen entries, looked up a handful of times a frame: a plain walk is enough.
    for (int i = 0; i < catalog->entryCount; ++i) {
        const CatalogEntry& entry = catalog->entries[i];
        // Bytes are compared as they stand, so the text must be in the encoding the table's
        // originals were built in. The same original may appear under several contexts with
        // different translations.
        if (std::strcmp(entry.original, text) == 0 && std::strcmp(entry.context, context) == 0) {
            return entry.translated;
        }
    }
    return nullptr;
}

const char* SpokenTranslation(const std::string& language, const char* text) {
    for (const char* context : {kNarrationContext, "", kTitlePagesContext}) {
        if (const char* translated = TranslatedText(language, text, context)) {
            return translated;
        }
    }
    return nullptr;
}

std::string LanguagePicturePath(const std::string& language, const char* path) {
    std::string rest = path != nullptr ? path : "";
    // Only one leading "./" is dropped: "./Graph/x.png" and "Graph/x.png" both become
    // "./locale/en/Graph/x.png" for "en".
    if (rest.rfind("./", 0) == 0) {
        rest.erase(0, 2);
    }
    return "./locale/" + language + "/" + rest;
}
