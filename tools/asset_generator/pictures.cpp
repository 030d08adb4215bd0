/*
 * Paints each picture onto a canvas and saves it as a PNG under the data folder. One TextPainter
 * is opened first and shared by all pages with words. The main table is written in the original
 * language, then the pages with words are repeated for the other languages. A failed file does not
 * stop the rest; it only turns the final result false.
 */
#include "tools/asset_generator/pictures.h"

#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

#include "common/asset_paths.h"
#include "platform/language/catalogs.h"
#include "tools/asset_generator/characters.h"
#include "tools/asset_generator/endings.h"
#include "tools/asset_generator/ground.h"
#include "tools/asset_generator/icon.h"
#include "tools/asset_generator/png_writer.h"
#include "tools/asset_generator/sky.h"
#include "tools/asset_generator/star_sprites.h"
#include "tools/asset_generator/text.h"
#include "tools/asset_generator/title_pages.h"

namespace {

// The pictures with words, once more in every language that has a catalog, each beside
// its Japanese name under locale/<language>/.
bool WriteLanguagePictures(const std::string& dataDir, TextPainter& text) {
    bool allWritten = true;
    for (const std::string& language : ShownLanguages()) {
        // WriteAllPictures has already painted these pages in the original language, at their
        // plain paths.
        if (language == kOriginalLanguage) {
            continue;
        }
        const PageWords words(language);
        // The painters capture text and words by reference, so they must be called within this
        // round of the loop, while words still exists.
        const std::pair<const char*, std::function<Canvas()>> pages[] = {
            {kTitlePicturePath, [&] { return PaintTitle(text, words); }},
            {kInstructionPicture1Path, [&] { return PaintStoryPage(text, words); }},
            {kInstructionPicture2Path, [&] { return PaintControlsPage(text, words); }},
        };
        for (const auto& [path, paint] : pages) {
            const std::filesystem::path file = dataDir + "/" + LanguagePicturePath(language, path);
            std::error_code error;
            // The error is not examined: if the folder is missing, WritePng cannot create the file
            // and reports that itself.
            std::filesystem::create_directories(file.parent_path(), error);
            // WritePng stands on the left of && so that it runs even after an earlier failure.
            allWritten = WritePng(paint(), file.string()) && allWritten;
        }
    }
    return allWritten;
}

}  // namespace

bool WriteAllPictures(const std::string& dataDir) {
    TextPainter text;
    // Without the font no page with words can be drawn, so this gives up before any file is
    // written.
    if (!text.Open("IPAPGothic")) {
        return false;
    }
    const PageWords japanese(kOriginalLanguage);
    struct Picture {
        const char* path;
        std::function<Canvas()> paint;
    };
    // The table holds painters, not finished canvases, so each picture is drawn only when its turn
    // comes and its canvas is gone before the next.
    const std::vector<Picture> pictures = {
        {kStarStripPath, PaintStarTwinkle},
        {kShootingStarStripPath, PaintShootingStar},
        {kTitlePicturePath, [&] { return PaintTitle(text, japanese); }},
        {kInstructionPicture1Path, [&] { return PaintStoryPage(text, japanese); }},
        {kInstructionPicture2Path, [&] { return PaintControlsPage(text, japanese); }},
        {kNightSkyPicturePath, [] { return PaintNightSky(640, 480, NightSkyLook{}); }},
        {kDawnSkyPicturePath, [] { return PaintDawnSky(640, 480, 2); }},
        {kGroundPicturePath, [] { return PaintNightGround(640, 480); }},
        {kBoyLeftStripPath, [] { return BoySheet(Facing::kLeft); }},
        {kBoyRightStripPath, [] { return BoySheet(Facing::kRight); }},
        {kGirlLeftStripPath, [] { return GirlSheet(Facing::kLeft); }},
        {kGirlRightStripPath, [] { return GirlSheet(Facing::kRight); }},
        {kGoodEndingPicturePath, PaintGoodEnding},
        {kBadEndingPicturePath, PaintBadEnding},
        {"hoshimi.png", PaintIcon},
        {"hoshimi-64.png", PaintSmallIcon},
    };
    bool allWritten = true;
    for (const Picture& picture : pictures) {
        allWritten = WritePng(picture.paint(), dataDir + "/" + picture.path) && allWritten;
    }
    // The language pages are written even if a picture above failed, because the call comes before
    // allWritten.
    return WriteLanguagePictures(dataDir, text) && allWritten;
}
