// Font lookup on POSIX systems, through fontconfig.
#include "platform/system/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <string_view>
#include <utility>

#include "platform/system/messages.h"

namespace {

struct FaceAlias {
    std::string_view windowsFace;
    std::string_view freeFace;
};

// fontconfig maps every Japanese name to one generic font, so the usual Windows faces
// are sent to the free face nearest in shape: fixed pitch to IPAGothic, proportional
// to IPAPGothic.
constexpr FaceAlias kFaceAliases[] = {
    {"MS Gothic", "IPAGothic"},   {"ＭＳ ゴシック", "IPAGothic"},    {"MS UI Gothic", "IPAPGothic"},
    {"MS PGothic", "IPAPGothic"}, {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"Yu Gothic", "IPAPGothic"},
    {"游ゴシック", "IPAPGothic"}, {"Yu Gothic UI", "IPAPGothic"},    {"Meiryo", "IPAPGothic"},
    {"メイリオ", "IPAPGothic"},   {"MS Mincho", "IPAMincho"},        {"ＭＳ 明朝", "IPAMincho"},
    {"MS PMincho", "IPAPMincho"}, {"ＭＳ Ｐ明朝", "IPAPMincho"},     {"Yu Mincho", "IPAPMincho"},
    {"游明朝", "IPAPMincho"},
};

// The hiragana あ; a font that has it is taken to cover Japanese.
constexpr FcChar32 kHiraganaA = 0x3042;

// The match is exact, case included; a face not in the table is asked for under its own name.
std::string FreeFaceFor(const std::string& face) {
    for (const FaceAlias& alias : kFaceAliases) {
        if (alias.windowsFace == face) {
            return std::string(alias.freeFace);
        }
    }
    return face;
}

// The character set still belongs to the pattern and is not freed here. A font that lists none
// counts as not covering kana.
bool CoversKana(FcPattern* font) {
    FcCharSet* charset = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch &&
           FcCharSetHasChar(charset, kHiraganaA);
}

// A font may carry several family names, such as an English and a Japanese one, so each is
// compared until fontconfig has no more.
bool HasFamily(FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) {
            return true;
        }
    }
    return false;
}

// The strings fontconfig hands out live only as long as the pattern, so they are copied into the
// result before the caller destroys it. A font without a file leaves the path empty, which Lookup
// takes as nothing found.
FontFile Describe(FcPattern* font) {
    FontFile file;
    FcChar8* text = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &text) == FcResultMatch) {
        file.path = reinterpret_cast<const char*>(text);
    }
    if (FcPatternGetString(font, FC_FAMILY, 0, &text) == FcResultMatch) {
        file.family = reinterpret_cast<const char*>(text);
    }
    FcPatternGetInteger(font, FC_INDEX, 0, &file.faceIndex);
    int fontconfigWeight = 0;
    if (FcPatternGetInteger(font, FC_WEIGHT, 0, &fontconfigWeight) == FcResultMatch) {
        // The two weight scales differ: fontconfig's regular is 80, OpenType's 400.
        file.weight = FcWeightToOpenType(fontconfigWeight);
    }
    return file;
}

// The first font in fontconfig's order of preference that passes the test.
template <typename Accept>
FontFile FirstSorted(FcPattern* pattern, Accept accept) {
    FontFile chosen;
    FcResult result;
    // FcFalse keeps the list untrimmed, so fonts that add no new characters to those before them
    // still get their turn.
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    if (sorted == nullptr) {
        return chosen;
    }
    for (int i = 0; i < sorted->nfont; ++i) {
        // Sorted fonts must be prepared against the pattern before use. Each call makes a new
        // pattern, destroyed below on every turn whether the font is accepted or not.
        FcPattern* font = FcFontRenderPrepare(nullptr, pattern, sorted->fonts[i]);
        if (font == nullptr) {
            continue;
        }
        FontFile candidate = Describe(font);
        const bool accepted = !candidate.path.empty() && accept(font);
        FcPatternDestroy(font);
        if (accepted) {
            chosen = std::move(candidate);
            break;
        }
    }
    FcFontSetDestroy(sorted);
    return chosen;
}

// Makes up to three attempts, each only while chosen has no path: fontconfig's best match if it
// has kana, then the first sorted font with kana, then the first with a file at all. Each step
// down is reported, and an empty result means that no usable font was found.
FontFile Lookup(const std::string& face, int weight) {
    const std::string freeFace = FreeFaceFor(face);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(freeFace.c_str()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    // Matching and sorting both expect a pattern that has been through these two substitutions,
    // the configuration's rules first and then the defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FontFile chosen;
    FcResult result;
    // fontconfig returns its nearest font even when the family is not installed, so a match alone
    // proves neither the family nor the glyphs.
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        if (CoversKana(match)) {
            chosen = Describe(match);
            // Compared with the free face, not the one asked for: "MS Gothic" served by IPAGothic
            // is the intended result and is not reported.
            if (!HasFamily(match, freeFace)) {
                ReportProblem("font \"%s\" is not installed; using %s", face.c_str(),
                              chosen.family.c_str());
            }
        }
        FcPatternDestroy(match);
    }
    if (chosen.path.empty()) {
        chosen = FirstSorted(pattern, CoversKana);
        if (!chosen.path.empty()) {
            ReportProblem("font \"%s\" has no Japanese glyphs; using %s", face.c_str(),
                          chosen.family.c_str());
        }
    }
    if (chosen.path.empty()) {
        chosen = FirstSorted(pattern, [](FcPattern*) { return true; });
        if (!chosen.path.empty()) {
            ReportProblem(
                "no installed font has Japanese glyphs; texts use %s (install "
                "fonts-ipafont-gothic)",
                chosen.family.c_str());
        }
    }
    if (chosen.path.empty()) {
        ReportProblem("no font is installed; texts are not drawn");
    }
    // Freed only here, because both fallback searches reuse the pattern.
    FcPatternDestroy(pattern);
    return chosen;
}

}  // namespace

FontFile FindFontFile(const std::string& face, int weight) {
    // Loads the configuration that the null config arguments in Lookup refer to, so it must come
    // first.
    if (!FcInit()) {
        ReportProblem("cannot read the font configuration");
        return FontFile{};
    }
    return Lookup(face, weight);
}
