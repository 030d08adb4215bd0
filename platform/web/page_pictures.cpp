// The page's decoded pictures, as page/decoded_pictures.js keeps them.
#include "platform/system/page_pictures.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, DecodedPictureSize, (const char* path, int* width, int* height), {
    const find = Module["hoshimiDecodedPicture"];
    const picture = typeof find == "function" ? find(UTF8ToString(path), false) : null;
    if (!picture) {
        // Width and height are left unwritten here, so a caller may read them only after a 1.
        return 0;
    }
    HEAP32[width >> 2] = picture.width;
    HEAP32[height >> 2] = picture.height;
    return 1;
});

// Needs a DecodedPictureSize of 1 for the same path first, since a missing function or picture is
// not checked for here. The whole pixel array is written at rgba, which must have room for it.
EM_JS(void, MoveDecodedPicture, (const char* path, void* rgba), {
    HEAPU8.set(Module["hoshimiDecodedPicture"](UTF8ToString(path), true).pixels, rgba);
});
// clang-format on

bool PageHasDecodedPicture(const char* utf8Path, int& width, int& height) {
    return DecodedPictureSize(utf8Path, &width, &height) != 0;
}

void TakeDecodedPictureFromPage(const char* utf8Path, void* rgba) {
    MoveDecodedPicture(utf8Path, rgba);
}
