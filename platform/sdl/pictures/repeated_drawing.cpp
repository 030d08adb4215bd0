// Most frames begin as the last one did: the night sky, its dawn blended over it at the
// same opacity, the ground over both. Blending whole screens costs most of a frame on a slow
// CPU, so once a frame has begun with the same pictures as the frame before, the screen they
// make is kept, and the next frame that begins with them again starts from that copy.
//
// A frame is what follows a clear. Until a drawing differs from the kept ones, the drawings
// are only noted; when all of them have come the copy is put back, and when one differs, or
// anything else is drawn or the screen is read or shown, the noted ones are drawn after all.
#include "platform/sdl/pictures/repeated_drawing.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/sdl/pictures/pictures_internal.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/window/window_internal.h"

namespace {

struct RepeatedDrawing {
    // The pictures since the clear, in this frame and the one before.
    std::vector<PictureDrawing> thisFrame;
    std::vector<PictureDrawing> lastFrame;
    // What the kept copy holds: these pictures drawn on a cleared screen.
    std::vector<PictureDrawing> kept;
    SDL_Texture* keptCopy = nullptr;
    // Only pictures drawn since the clear; anything else ends the frame's use of the copy.
    bool picturesOnly = false;
    // This frame's pictures so far are the kept ones, and the copy is not back yet.
    bool followingKept = false;
    // The leading pictures of this frame noted but not drawn.
    std::size_t notDrawn = 0;
    // Whether this frame has yet to differ from the one before.
    bool repeatingLastFrame = false;
};

RepeatedDrawing memo;

void DrawNoted() {
    if (memo.notDrawn == 0) {
        return;
    }
    ClearIfPending();
    for (std::size_t i = 0; i < memo.notDrawn; ++i) {
        DrawPictureNow(memo.thisFrame[i]);
    }
    memo.notDrawn = 0;
}

void PutKeptCopyBack() {
    SDL_SetTextureBlendMode(memo.keptCopy, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(gScreen.renderer, memo.keptCopy, nullptr, nullptr);
    gScreen.clearPending = false;
    memo.notDrawn = 0;
}

// Keeping costs a copy of the screen, and so does putting it back: only pictures that
// blend at least half a screen of pixels are worth it. Copied pictures cost as much as the
// copy, and small twinkling stars that change every frame would be kept anew every frame.
bool WorthKeeping(std::size_t count) {
    long blended = 0;
    for (std::size_t i = 0; i < count; ++i) {
        blended += BlendedPixelCount(memo.thisFrame[i]);
    }
    return blended >= static_cast<long>(gScreen.width) * gScreen.height / 2;
}

// The screen holds this frame's first `count` pictures, the same as the last frame's first.
void KeepScreen(std::size_t count) {
    const bool keptAlready = memo.kept.size() == count &&
                             std::equal(memo.kept.begin(), memo.kept.end(), memo.thisFrame.begin());
    if (keptAlready || !WorthKeeping(count)) {
        return;
    }
    if (memo.keptCopy == nullptr) {
        memo.keptCopy = SDL_CreateTexture(gScreen.renderer, gScreen.backScreenFormat,
                                          SDL_TEXTUREACCESS_TARGET, gScreen.width, gScreen.height);
        if (memo.keptCopy == nullptr) {
            return;
        }
    }
    ClearIfPending();
    CopyBackScreenInto(memo.keptCopy);
    memo.kept.assign(memo.thisFrame.begin(), memo.thisFrame.begin() + count);
}

// The frame now differs from the one before, or has stopped drawing pictures only: what it
// repeated so far is worth keeping.
void StopRepeating() {
    if (memo.repeatingLastFrame) {
        memo.repeatingLastFrame = false;
        KeepScreen(memo.thisFrame.size());
    }
}

}  // namespace

void StartRepeatedDrawing() {
    memo.lastFrame.swap(memo.thisFrame);
    memo.thisFrame.clear();
    memo.picturesOnly = true;
    memo.followingKept = !memo.kept.empty();
    memo.notDrawn = 0;
    memo.repeatingLastFrame = true;
}

bool SkipRepeatedDrawing(const PictureDrawing& drawing) {
    if (!memo.picturesOnly) {
        return false;
    }
    const std::size_t index = memo.thisFrame.size();
    const bool asLastFrame = index < memo.lastFrame.size() && memo.lastFrame[index] == drawing;
    if (memo.followingKept && index < memo.kept.size() && memo.kept[index] == drawing) {
        // The screen holds none of these yet, so there is nothing to keep where they differ.
        memo.repeatingLastFrame = memo.repeatingLastFrame && asLastFrame;
        memo.thisFrame.push_back(drawing);
        ++memo.notDrawn;
        if (index + 1 == memo.kept.size()) {
            PutKeptCopyBack();
            memo.followingKept = false;
        }
        return true;
    }
    memo.followingKept = false;
    DrawNoted();
    if (!asLastFrame) {
        StopRepeating();
    }
    memo.thisFrame.push_back(drawing);
    return false;
}

void CatchUpDrawing() {
    if (memo.picturesOnly) {
        memo.picturesOnly = false;
        memo.followingKept = false;
        DrawNoted();
        StopRepeating();
    }
    ClearIfPending();
}

void ForgetRepeatedDrawing() {
    DrawNoted();
    memo.thisFrame.clear();
    memo.lastFrame.clear();
    memo.kept.clear();
    memo.picturesOnly = false;
    memo.followingKept = false;
    memo.repeatingLastFrame = false;
}

void ReleaseRepeatedDrawing() {
    ForgetRepeatedDrawing();
    if (memo.keptCopy != nullptr) {
        SDL_DestroyTexture(memo.keptCopy);
        memo.keptCopy = nullptr;
    }
}
