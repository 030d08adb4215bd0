#include "tools/asset_generator/pictures.h"

#include <functional>
#include <vector>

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
        {"Graph/Title/星.png", PaintStarTwinkle},
        {"Graph/Title/流れ星.png", PaintShootingStar},
        {"Graph/Title/タイトル仮がめん.png", [&] { return PaintTitle(text); }},
        {"Graph/Title/操作説明1.PNG", [&] { return PaintStoryPage(text); }},
        {"Graph/Title/操作説明2.PNG", [&] { return PaintControlsPage(text); }},
        {"Graph/Back.png", [] { return PaintNightSky(640, 480, NightSkyLook{}); }},
        {"Graph/Back_2.png", [] { return PaintDawnSky(640, 480, 2); }},
        {"Graph/Land.png", [] { return PaintNightGround(640, 480); }},
        {"Graph/Boy_left.png", [] { return BoySheet(Facing::kLeft); }},
        {"Graph/Boy_right.png", [] { return BoySheet(Facing::kRight); }},
        {"Graph/girl_left.png", [] { return GirlSheet(Facing::kLeft); }},
        {"Graph/girl_right.png", [] { return GirlSheet(Facing::kRight); }},
        {"Graph/Congrats/goodend.png", PaintGoodEnding},
        {"Graph/Congrats/badend2.png", PaintBadEnding},
        {"hoshimi.png", PaintIcon},
    };
    bool allWritten = true;
    for (const Picture& picture : pictures) {
        allWritten = WritePng(picture.paint(), dataDir + "/" + picture.path) && allWritten;
    }
    return allWritten;
}
