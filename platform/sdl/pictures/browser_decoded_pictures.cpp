// A page decodes the pictures of its downloads in a worker as they arrive: decoding the
// title's in the game took a fifth of a second on a phone, in the task that draws its first
// frame.
#include <cstdint>

#include "platform/asset_limits.h"
#include "platform/sdl/pictures/decoded_pictures.h"
#include "platform/system/asset_files.h"
#include "platform/system/page_pictures.h"

SDL_Surface* TakeDecodedPicture(const std::string& utf8Path) {
    int width = 0;
    int height = 0;
    // The file stays what the game loads: the page's picture stands for it only while it is
    // there.
    if (!PageHasDecodedPicture(utf8Path.c_str(), width, height) || !AssetNameExists(utf8Path)) {
        return nullptr;
    }
    // Where the browser decoded what the game would turn away, the game's own load says why.
    if (width <= 0 || height <= 0 || width > kLargestPictureSide || height > kLargestPictureSide ||
        std::int64_t{width} * height > kLargestPicturePixels) {
        return nullptr;
    }
    // Made on the pixels rather than filled in afterwards: a new surface's pixels are
    // cleared first, a millisecond or two of a phone's start for each full-screen picture.
    void* pixels = SDL_malloc(static_cast<size_t>(width) * height * 4);
    if (pixels == nullptr) {
        return nullptr;
    }
    TakeDecodedPictureFromPage(utf8Path.c_str(), pixels);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_ABGR8888);
    if (picture == nullptr) {
        SDL_free(pixels);
        return nullptr;
    }
    // The surface owns its pixels from here: SDL_FreeSurface frees them with SDL_free.
    picture->flags &= ~SDL_PREALLOC;
    return picture;
}
