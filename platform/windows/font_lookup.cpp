// Font lookup on Windows: the faces the game asks for are files of the system's fonts
// folder; without them, the Japanese font shipped beside the exe.
#include "platform/system/font_lookup.h"

#include <shlobj.h>
#include <windows.h>

#include <string_view>

#include "platform/system/messages.h"
#include "platform/windows/wide_text.h"

namespace {

// One face of a font file the system ships: the file, the face's index in a collection,
// and the weight the file declares.
struct SystemFace {
    std::string_view face;
    int heaviestWeight;  // the first row of a face whose weight reaches the one asked for
    const wchar_t* file;
    int faceIndex;
    std::string_view family;
    int weight;
};

// Japanese Windows names its faces in Japanese too; both names find the same file.
constexpr SystemFace kSystemFaces[] = {
    {"MS Gothic", 900, L"msgothic.ttc", 0, "MS Gothic", 400},
    {"ＭＳ ゴシック", 900, L"msgothic.ttc", 0, "MS Gothic", 400},
    {"MS PGothic", 900, L"msgothic.ttc", 1, "MS PGothic", 400},
    {"ＭＳ Ｐゴシック", 900, L"msgothic.ttc", 1, "MS PGothic", 400},
    {"MS UI Gothic", 900, L"msgothic.ttc", 2, "MS UI Gothic", 400},
    {"Yu Gothic", 350, L"YuGothL.ttc", 0, "Yu Gothic Light", 300},
    {"Yu Gothic", 450, L"YuGothR.ttc", 0, "Yu Gothic", 400},
    {"Yu Gothic", 650, L"YuGothM.ttc", 0, "Yu Gothic Medium", 500},
    {"Yu Gothic", 900, L"YuGothB.ttc", 0, "Yu Gothic Bold", 700},
    {"游ゴシック", 350, L"YuGothL.ttc", 0, "Yu Gothic Light", 300},
    {"游ゴシック", 450, L"YuGothR.ttc", 0, "Yu Gothic", 400},
    {"游ゴシック", 650, L"YuGothM.ttc", 0, "Yu Gothic Medium", 500},
    {"游ゴシック", 900, L"YuGothB.ttc", 0, "Yu Gothic Bold", 700},
    {"Meiryo", 550, L"meiryo.ttc", 0, "Meiryo", 400},
    {"Meiryo", 900, L"meiryob.ttc", 0, "Meiryo Bold", 700},
    {"メイリオ", 550, L"meiryo.ttc", 0, "Meiryo", 400},
    {"メイリオ", 900, L"meiryob.ttc", 0, "Meiryo Bold", 700},
};

// Shipped in the zip beside hoshimi.exe, for a Windows without Japanese fonts (and Wine):
// IPAGothic cut down to the game's characters, renamed as its licence asks.
constexpr const wchar_t* kShippedFont = L"fonts\\hoshimi-gothic.ttf";
constexpr const char* kShippedFamily = "Hoshimi Gothic";
constexpr int kShippedWeight = 400;

std::wstring SystemFontsFolder() {
    wchar_t* folder = nullptr;
    std::wstring path;
    if (SHGetKnownFolderPath(FOLDERID_Fonts, 0, nullptr, &folder) == S_OK) {
        path = folder;
    }
    CoTaskMemFree(folder);
    if (path.empty()) {
        wchar_t windows[MAX_PATH];
        const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
        if (length > 0 && length < MAX_PATH) {
            path = std::wstring(windows, length) + L"\\Fonts";
        }
    }
    return path;
}

bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

FontFile Describe(const std::wstring& path, int faceIndex, std::string_view family, int weight) {
    return FontFile{Utf8FromWide(path), faceIndex, std::string(family), weight};
}

// The system's file of the face at the weight asked for; an empty path when not installed.
FontFile SystemFont(const std::string& face, int weight) {
    const std::wstring folder = SystemFontsFolder();
    for (const SystemFace& known : kSystemFaces) {
        if (known.face != face || weight > known.heaviestWeight) {
            continue;
        }
        const std::wstring path = folder + L"\\" + known.file;
        if (!folder.empty() && IsFile(path)) {
            return Describe(path, known.faceIndex, known.family, known.weight);
        }
        break;
    }
    return FontFile{};
}

FontFile ShippedFont() {
    const std::wstring path = ExeFolder() + L"\\" + kShippedFont;
    return IsFile(path) ? Describe(path, 0, kShippedFamily, kShippedWeight) : FontFile{};
}

// Any Japanese face the system has, for a game whose shipped font was deleted.
FontFile AnySystemJapaneseFont() {
    for (const SystemFace& known : kSystemFaces) {
        const FontFile file = SystemFont(std::string(known.face), known.weight);
        if (!file.path.empty()) {
            return file;
        }
    }
    return FontFile{};
}

FontFile Lookup(const std::string& face, int weight) {
    FontFile chosen = SystemFont(face, weight);
    if (!chosen.path.empty()) {
        return chosen;
    }
    chosen = ShippedFont();
    if (chosen.path.empty()) {
        chosen = AnySystemJapaneseFont();
    }
    if (chosen.path.empty()) {
        ReportProblem(
            "font \"%s\" is not installed and fonts\\hoshimi-gothic.ttf is missing beside "
            "hoshimi.exe; texts are not drawn",
            face.c_str());
    } else {
        ReportProblem("font \"%s\" is not installed; using %s", face.c_str(),
                      chosen.family.c_str());
    }
    return chosen;
}

}  // namespace

FontFile FindFontFile(const std::string& face, int weight) {
    return Lookup(face, weight);
}
