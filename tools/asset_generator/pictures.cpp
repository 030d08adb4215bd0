#include "tools/asset_generator/pictures.h"

#include <functional>
#include <vector>

#include "common/asset_paths.h"
#include "tools/asset_generator/characters.h"
#include "tools/asset_generator/endings.h"
#include "tools/asset_generator/ground.h"
#include "tools/asset_generator/icon.h"
#include "tools/asset_generator/png_writer.h"
#include "tools/asset_generator/sky.h"
#include "tools/asset_generator/star_sprites.h"
#include "tools/asset_generator/text.h"
#include "tools/asset_generator/title_pages.h"

bool WriteAllPictures(const std::string& dataDir) {
    TextPainter text;
    if (!text.Open("IPAPGothic")) {
        return false;
    }
    struct Picture {
        const char* path;
        std::function<Canvas()> paint;
    };
    const std::vector<Picture> pictures = {
        {kStarStripPath, PaintStarTwinkle},
        {kShootingStarStripPath, PaintShootingStar},
        {kTitlePicturePath, [&] { return PaintTitle(text); }},
        {kInstructionPicture1Path, [&] { return PaintStoryPage(text); }},
        {kInstructionPicture2Path, [&] { return PaintControlsPage(text); }},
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
    };
    bool allWritten = true;
    for (const Picture& picture : pictures) {
        allWritten = WritePng(picture.paint(), dataDir + "/" + picture.path) && allWritten;
    }
    return allWritten;
}
