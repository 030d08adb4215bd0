// Loading PNG pictures and cutting them into cells.
#include "platform/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/handle_table.h"
#include "platform/sdl/language/language_internal.h"
#include "platform/sdl/load_failures.h"
#include "platform/sdl/pictures/decoded_pictures.h"
#include "platform/sdl/pictures/pictures_internal.h"
#include "platform/sdl/pictures/png_check.h"
#include "platform/sdl/pictures/repeated_drawing.h"
#include "platform/sdl/screen.h"
#include "platform/system/asset_files.h"
#include "platform/system/text_encoding.h"

namespace {

// One loaded file; its cells share it and it goes when the last of them is released.
struct PictureTextures {
    // Honours the alpha channel; null when the file has no transparent pixel.
    SDL_Texture* blended = nullptr;
    // The colours with alpha ignored (an alpha-less format holding 0xff in its spare byte),
    // for drawing without transparency and for every drawing of an opaque area: the
    // renderers copy or blend such a texture by whole rows instead of pixel by pixel.
    SDL_Texture* solid = nullptr;

    ~PictureTextures() {
        if (solid) {
            SDL_DestroyTexture(solid);
        }
        if (blended) {
            SDL_DestroyTexture(blended);
        }
    }
};

struct Picture {
    std::shared_ptr<PictureTextures> textures;
    SDL_Rect area{0, 0, 0, 0};
    // What the area holds, worked out once at load: whether every pixel is fully opaque,
    // and the smallest rectangle outside which every pixel is fully transparent (w 0 when
    // there is none), since the ground and the sprites are mostly empty.
    bool opaque = false;
    SDL_Rect visible{0, 0, 0, 0};
};

HandleTable<Picture> pictures;

const Uint32* PixelRow(const SDL_Surface* surface, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                           y * surface->pitch);
}

// Pictures keep the back screen's byte order: red in the low byte where it has it.
bool RedInLowByte() {
    return gScreen.backScreenFormat == SDL_PIXELFORMAT_BGR888;
}

// Opaque pictures: alpha ignored, the spare byte holding 0xff.
Uint32 SolidPictureFormat() {
    return RedInLowByte() ? SDL_PIXELFORMAT_BGR888 : SDL_PIXELFORMAT_RGB888;
}

Uint32 BlendedPictureFormat() {
    return RedInLowByte() ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
}

// Fills in opaque and visible for picture.area of a surface in the blended picture format,
// whose alpha is the top byte of each word, as in ARGB8888 and ABGR8888.
void ExamineArea(const SDL_Surface* surface, Picture& picture) {
    const SDL_Rect& area = picture.area;
    int left = area.x + area.w;
    int right = area.x - 1;
    int top = area.y + area.h;
    int bottom = area.y - 1;
    bool opaque = true;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Uint32* row = PixelRow(surface, y);
        for (int x = area.x; x < area.x + area.w; ++x) {
            const Uint32 alpha = row[x] & 0xff000000u;
            opaque = opaque && alpha == 0xff000000u;
            if (alpha != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    picture.opaque = opaque;
    if (right >= left) {
        picture.visible = SDL_Rect{left, top, right - left + 1, bottom - top + 1};
    }
}

void ForceOpaque(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            row[x] |= 0xff000000u;
        }
    }
}

SDL_Texture* MakeTexture(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(gScreen.renderer, surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

// The surface's pixels seen without alpha, which is already 255 where it is drawn: the
// spare byte stays 0xff, so a renderer that uploads it as alpha still sees it opaque.
SDL_Texture* MakeSolidTexture(SDL_Surface* surface) {
    SDL_Surface* solid = SDL_CreateRGBSurfaceWithFormatFrom(
        surface->pixels, surface->w, surface->h, 32, surface->pitch, SolidPictureFormat());
    if (solid == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = MakeTexture(solid);
    SDL_FreeSurface(solid);
    return texture;
}

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, FreeSurface>;

// A picture file decoded as it comes; reports the failure and returns null when it cannot be.
SDL_Surface* DecodeFile(const std::string& utf8Path) {
    std::string bytes;
    std::string reason;
    if (!ReadWholeFile(utf8Path, bytes, reason) || !CheckPngStructure(bytes, reason)) {
        ReportLoadFailure(utf8Path, reason.c_str());
        return nullptr;
    }
    SDL_Surface* loaded = IMG_LoadTyped_RW(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG");
    if (loaded == nullptr) {
        ReportLoadFailure(utf8Path, IMG_GetError());
    }
    return loaded;
}

// Reads a picture file in the blended picture format; reports the failure and returns
// null when it cannot.
SurfacePointer LoadSurface(const std::string& utf8Path) {
    SDL_Surface* loaded = TakeDecodedPicture(utf8Path);
    if (loaded == nullptr) {
        loaded = DecodeFile(utf8Path);
    }
    if (loaded == nullptr) {
        return nullptr;
    }
    // The page's decoded pictures often come in the format already.
    if (loaded->format->format == BlendedPictureFormat()) {
        return SurfacePointer(loaded);
    }
    SurfacePointer surface(SDL_ConvertSurfaceFormat(loaded, BlendedPictureFormat(), 0));
    SDL_FreeSurface(loaded);
    if (!surface) {
        ReportLoadFailure(utf8Path, SDL_GetError());
    }
    return surface;
}

// The textures of a surface whose areas have been examined; it is made opaque on the way.
std::shared_ptr<PictureTextures> MakeTextures(SDL_Surface* surface, const std::string& utf8Path,
                                              bool transparentAreas) {
    auto textures = std::make_shared<PictureTextures>();
    bool made = true;
    if (transparentAreas) {
        textures->blended = MakeTexture(surface);
        made = textures->blended != nullptr;
        ForceOpaque(surface);
    }
    if (made) {
        textures->solid = MakeSolidTexture(surface);
        made = textures->solid != nullptr;
    }
    if (!made) {
        ReportLoadFailure(utf8Path, SDL_GetError());
        return nullptr;
    }
    return textures;
}

// Loads a file as pictures of the given areas (an empty area: the whole file), each
// examined; false when it cannot.
bool LoadAreasFrom(const std::string& utf8Path, std::vector<Picture>& areas) {
    SurfacePointer surface = LoadSurface(utf8Path);
    if (!surface) {
        return false;
    }
    bool transparentAreas = false;
    for (Picture& picture : areas) {
        if (picture.area.w == 0) {
            picture.area = SDL_Rect{0, 0, surface->w, surface->h};
        }
        if (picture.area.x + picture.area.w > surface->w ||
            picture.area.y + picture.area.h > surface->h) {
            ReportLoadFailure(utf8Path, "the picture is smaller than its cells");
            return false;
        }
        ExamineArea(surface.get(), picture);
        transparentAreas = transparentAreas || !picture.opaque;
    }
    auto textures = MakeTextures(surface.get(), utf8Path, transparentAreas);
    if (!textures) {
        return false;
    }
    for (Picture& picture : areas) {
        picture.textures = textures;
    }
    return true;
}

// The picture in the language shown where it has its own copy; the Japanese one where
// it has none, or where that copy does not load.
bool LoadAreas(const char* path, std::vector<Picture>& areas) {
    const std::string shownPath = ShownPicturePath(path);
    const std::string japanesePath = Cp932ToUtf8(path);
    if (shownPath != japanesePath) {
        std::vector<Picture> attempt = areas;
        if (LoadAreasFrom(shownPath, attempt)) {
            areas = std::move(attempt);
            return true;
        }
    }
    return LoadAreasFrom(japanesePath, areas);
}

}  // namespace

int LoadPicture(const char* path, int) {
    if (!PlatformIsRunning() || path == nullptr) {
        return -1;
    }
    std::vector<Picture> whole(1);
    if (!LoadAreas(path, whole)) {
        return -1;
    }
    return pictures.Add(std::move(whole[0]));
}

int LoadPictureCells(const char* path, int cellCount, int cellsAcross, int cellsDown, int cellWidth,
                     int cellHeight, int* cells, int) {
    if (cells == nullptr || cellCount <= 0) {
        return -1;
    }
    for (int i = 0; i < cellCount; ++i) {
        cells[i] = -1;
    }
    const bool layoutValid = cellsAcross > 0 && cellsDown > 0 && cellWidth > 0 && cellHeight > 0 &&
                             cellCount <= cellsAcross * cellsDown;
    if (!PlatformIsRunning() || path == nullptr || !layoutValid) {
        return -1;
    }
    std::vector<Picture> cellPictures(cellCount);
    for (int i = 0; i < cellCount; ++i) {
        cellPictures[i].area = SDL_Rect{(i % cellsAcross) * cellWidth,
                                        (i / cellsAcross) * cellHeight, cellWidth, cellHeight};
    }
    if (!LoadAreas(path, cellPictures)) {
        return -1;
    }
    for (int i = 0; i < cellCount; ++i) {
        cells[i] = pictures.Add(std::move(cellPictures[i]));
    }
    return 0;
}

namespace {

// How a picture is drawn: each choice draws exactly what blending the whole area would, as
// an opaque pixel covers what is below and a fully transparent one leaves it.
struct DrawingChoice {
    SDL_Texture* texture = nullptr;  // null: nothing to draw
    SDL_Rect source{0, 0, 0, 0};
    bool blended = false;
};

DrawingChoice ChooseDrawing(const Picture& found, const PictureDrawing& drawing) {
    DrawingChoice choice{found.textures->solid, found.area, drawing.opacity != 255};
    if (drawing.transparent && !found.opaque) {
        choice = DrawingChoice{found.textures->blended, found.visible, true};
        if (choice.source.w == 0) {
            choice.texture = nullptr;
        }
    }
    return choice;
}

}  // namespace

long BlendedPixelCount(const PictureDrawing& drawing) {
    const Picture* found = pictures.Find(drawing.picture);
    if (found == nullptr) {
        return 0;
    }
    const DrawingChoice choice = ChooseDrawing(*found, drawing);
    return choice.texture != nullptr && choice.blended
               ? static_cast<long>(choice.source.w) * choice.source.h
               : 0;
}

namespace {

void DrawFound(const Picture& found, const PictureDrawing& drawing) {
    const DrawingChoice choice = ChooseDrawing(found, drawing);
    SDL_Texture* texture = choice.texture;
    const SDL_Rect& source = choice.source;
    if (texture == nullptr) {
        return;
    }
    const bool covering = !choice.blended;
    SDL_SetTextureBlendMode(texture, covering ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, drawing.opacity);
    const SDL_Rect destination{drawing.x + source.x - found.area.x,
                               drawing.y + source.y - found.area.y, source.w, source.h};
    if (covering && destination.x <= 0 && destination.y <= 0 &&
        destination.x + destination.w >= gScreen.width &&
        destination.y + destination.h >= gScreen.height) {
        gScreen.clearPending = false;
    } else {
        ClearIfPending();
    }
    SDL_RenderCopy(gScreen.renderer, texture, &source, &destination);
}

}  // namespace

void DrawPictureNow(const PictureDrawing& drawing) {
    if (const Picture* found = pictures.Find(drawing.picture)) {
        DrawFound(*found, drawing);
    }
}

int DrawPicture(int x, int y, int picture, int transparent) {
    const Picture* found = pictures.Find(picture);
    if (!PlatformIsRunning() || found == nullptr) {
        return -1;
    }
    const PictureDrawing drawing{picture, x, y, transparent, CurrentDrawOpacity()};
    if (drawing.opacity != 0 && !SkipRepeatedDrawing(drawing)) {
        DrawFound(*found, drawing);
    }
    return 0;
}

int ReleasePicture(int picture) {
    if (pictures.Find(picture) == nullptr) {
        return -1;
    }
    ForgetRepeatedDrawing();
    pictures.Remove(picture);
    return 0;
}

void ReleaseAllPictures() {
    ReleaseRepeatedDrawing();
    pictures.Clear();
}
