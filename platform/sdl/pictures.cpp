/*
 * Turns PNG files into SDL textures and hands out integer handles for drawing them, either whole
 * or as cells of a grid. Loading reads and checks the file, decodes it to 32-bit pixels and makes
 * up to two textures, which the table entries then share through a shared pointer. Drawing looks a
 * handle up and copies its rectangle through the renderer in gScreen. Loading and drawing return
 * -1 unless the platform is running.
 */
#include <SDL_image.h>

#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/handle_table.h"
#include "platform/sdl/sdl_internal.h"

namespace {

// One loaded file; its cells share it and it goes when the last of them is released.
struct PictureTextures {
    SDL_Texture* withAlpha = nullptr;
    // The same pixels with alpha forced to 255, for drawing without transparency.
    // Equal to withAlpha when the file has no transparent pixel.
    SDL_Texture* opaque = nullptr;

    ~PictureTextures() {
        // A file without transparency stores one texture in both fields, so it must be destroyed
        // only once.
        if (opaque && opaque != withAlpha) {
            SDL_DestroyTexture(opaque);
        }
        if (withAlpha) {
            SDL_DestroyTexture(withAlpha);
        }
    }
};

struct Picture {
    std::shared_ptr<PictureTextures> textures;
    // The source rectangle within the shared texture; its size is also the size drawn, so nothing
    // is scaled.
    SDL_Rect area;
};

HandleTable<Picture> pictures;

// Stops at the first pixel whose alpha is below 255, so a single half-transparent pixel is enough
// to need a second texture.
bool HasTransparency(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped in bytes by pitch, which can exceed four bytes times the width.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & 0xff000000u) != 0xff000000u) {
                return true;
            }
        }
    }
    return false;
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

// Reads a picture file into textures; reports the failure and returns null when it cannot.
std::shared_ptr<PictureTextures> LoadTextures(const char* path, int& width, int& height) {
    const std::string utf8Path = Cp932ToUtf8(path);
    std::string bytes;
    std::string reason;
    if (!ReadWholeFile(utf8Path, bytes, reason) || !CheckPngStructure(bytes, reason)) {
        ReportLoadFailure(utf8Path, reason.c_str());
        return nullptr;
    }
    // The 1 makes SDL_image close the stream even on failure. The stream only points into `bytes`,
    // which must therefore outlive this call.
    SDL_Surface* loaded = IMG_LoadTyped_RW(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG");
    if (loaded == nullptr) {
        ReportLoadFailure(utf8Path, IMG_GetError());
        return nullptr;
    }
    // ARGB8888 matches the 0xAARRGGBB words the loops above read.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (surface == nullptr) {
        ReportLoadFailure(utf8Path, SDL_GetError());
        return nullptr;
    }
    auto textures = std::make_shared<PictureTextures>();
    textures->withAlpha = MakeTexture(surface);
    // The order matters: ForceOpaque overwrites the surface in place, so the texture with alpha
    // has to be made from it first.
    if (textures->withAlpha && HasTransparency(surface)) {
        ForceOpaque(surface);
        textures->opaque = MakeTexture(surface);
    } else {
        textures->opaque = textures->withAlpha;
    }
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    // Returning null here drops the only shared pointer, so the destructor frees a first texture
    // whose opaque twin failed.
    if (textures->withAlpha == nullptr || textures->opaque == nullptr) {
        ReportLoadFailure(utf8Path, SDL_GetError());
        return nullptr;
    }
    return textures;
}

}  // namespace

int LoadPicture(const char* path, int) {
    if (!PlatformIsRunning() || path == nullptr) {
        return -1;
    }
    int width = 0;
    int height = 0;
    auto textures = LoadTextures(path, width, height);
    if (!textures) {
        return -1;
    }
    return pictures.Add(Picture{std::move(textures), SDL_Rect{0, 0, width, height}});
}

int LoadPictureCells(const char* path, int cellCount, int cellsAcross, int cellsDown, int cellWidth,
                     int cellHeight, int* cells, int) {
    if (cells == nullptr || cellCount <= 0) {
        return -1;
    }
    // Filled before the later checks, so a failed load leaves no stale handles in the caller's
    // array.
    for (int i = 0; i < cellCount; ++i) {
        cells[i] = -1;
    }
    const bool layoutValid = cellsAcross > 0 && cellsDown > 0 && cellWidth > 0 && cellHeight > 0 &&
                             cellCount <= cellsAcross * cellsDown;
    if (!PlatformIsRunning() || path == nullptr || !layoutValid) {
        return -1;
    }
    int width = 0;
    int height = 0;
    auto textures = LoadTextures(path, width, height);
    if (!textures) {
        return -1;
    }
    // Rounds up: 10 cells at 4 across use 3 rows. Only the used part of the grid must fit the
    // picture, so 3 cells at 4 across need just 3 columns of width.
    const int rowsUsed = (cellCount + cellsAcross - 1) / cellsAcross;
    const int columnsUsed = cellCount < cellsAcross ? cellCount : cellsAcross;
    if (columnsUsed * cellWidth > width || rowsUsed * cellHeight > height) {
        ReportLoadFailure(Cp932ToUtf8(path), "the picture is smaller than its cells");
        return -1;
    }
    for (int i = 0; i < cellCount; ++i) {
        // Cells run left to right, then down: with 4 across and 32 by 48 cells, cell 5 starts at
        // (32, 48).
        const SDL_Rect area{(i % cellsAcross) * cellWidth, (i / cellsAcross) * cellHeight,
                            cellWidth, cellHeight};
        cells[i] = pictures.Add(Picture{textures, area});
    }
    return 0;
}

int DrawPicture(int x, int y, int picture, int transparent) {
    const Picture* found = pictures.Find(picture);
    if (!PlatformIsRunning() || found == nullptr) {
        return -1;
    }
    SDL_Texture* texture = transparent ? found->textures->withAlpha : found->textures->opaque;
    // Set before each draw, because the texture keeps its last alpha and is shared between cells.
    // The opaque texture blends too, so it also fades with the opacity.
    SDL_SetTextureAlphaMod(texture, CurrentDrawOpacity());
    const SDL_Rect destination{x, y, found->area.w, found->area.h};
    SDL_RenderCopy(gScreen.renderer, texture, &found->area, &destination);
    return 0;
}

int ReleasePicture(int picture) {
    return pictures.Remove(picture) ? 0 : -1;
}

// Must run before the renderer is destroyed, since SDL frees a renderer's textures with it and the
// destructors here would then touch dead ones.
void ReleaseAllPictures() {
    pictures.Clear();
}
