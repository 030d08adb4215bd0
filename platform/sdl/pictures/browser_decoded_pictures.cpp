// A page decodes the pictures of its downloads in a worker as they arrive: decoding the
// title's in the game took a fifth of a second on a phone, in the task that draws its first
// frame.
#include <cstdint>

#include "platform/asset_limits.h"
#include "platform/sdl/pictures/decoded_pictures.h"
#include "platform/system/page_pictures.h"

SDL_Surface* TakeDecodedPicture(const std::string& utf8Path) {
    int width = 0;
    int height = 0;
    if (!PageHasDecodedPicture(utf8Path.c_str(), width, height)) {
        return nullptr;
    }
    // Where the browser decoded what the game would turn away, the game's own load says why.
    if (width <= 0 || height <= 0 || width > kLargestPictureSide || height > kLargestPictureSide ||
        std::int64_t{width} * height > kLargestPicturePixels) {
        return nullptr;
    }
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    // The page's rows lie end to end, as a 32-bit surface's do.
    if (picture == nullptr || picture->pitch != width * 4) {
        SDL_FreeSurface(picture);
        return nullptr;
    }
    TakeDecodedPictureFromPage(utf8Path.c_str(), picture->pixels);
    return picture;
}
