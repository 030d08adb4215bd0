// The cache of rendered text lines.
#include <list>
#include <map>
#include <utility>

#include "platform/sdl/text/text_internal.h"
#include "platform/system/text_encoding.h"

std::list<CachedLine> gCachedLines;

namespace {

// Rendering a line costs far more than drawing its texture, and the game draws the
// same few lines every frame; the bound keeps changing texts (a countdown) from
// growing the cache without end.
constexpr std::size_t kCapacity = 256;

using Key = std::pair<int, std::string>;

std::map<Key, std::list<CachedLine>::iterator> entryByKey;

void Destroy(const CachedLine& entry) {
    if (entry.line.texture) {
        SDL_DestroyTexture(entry.line.texture);
    }
}

RenderedLine Render(const Font& font, const std::string& cp932Line) {
    RenderedLine line;
    const std::string utf8 = Cp932ToUtf8(cp932Line.data(), cp932Line.size());
    if (utf8.empty()) {
        return line;
    }
    // Solid rendering: the glyphs stay unsmoothed, as the game's fonts are plain.
    // White, so that one texture serves every colour through its colour modulation.
    SDL_Surface* surface =
        TTF_RenderUTF8_Solid(font.font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        return line;
    }
    line.texture = SDL_CreateTextureFromSurface(gScreen.renderer, surface);
    line.width = surface->w;
    line.height = surface->h;
    SDL_FreeSurface(surface);
    if (line.texture) {
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    }
    return line;
}

}  // namespace

RenderedLine RenderLine(int fontHandle, const Font& font, const std::string& cp932Line) {
    Key key{fontHandle, cp932Line};
    if (auto known = entryByKey.find(key); known != entryByKey.end()) {
        gCachedLines.splice(gCachedLines.begin(), gCachedLines, known->second);
        return known->second->line;
    }
    const RenderedLine line = Render(font, cp932Line);
    if (line.texture == nullptr) {
        return line;
    }
    if (gCachedLines.size() >= kCapacity) {
        Destroy(gCachedLines.back());
        entryByKey.erase(gCachedLines.back().key);
        gCachedLines.pop_back();
    }
    gCachedLines.push_front(CachedLine{key, line});
    entryByKey.emplace(std::move(key), gCachedLines.begin());
    return line;
}

void ForgetRenderedLines(int fontHandle) {
    for (auto entry = gCachedLines.begin(); entry != gCachedLines.end();) {
        if (entry->key.first == fontHandle) {
            Destroy(*entry);
            entryByKey.erase(entry->key);
            entry = gCachedLines.erase(entry);
        } else {
            ++entry;
        }
    }
}

void ForgetAllRenderedLines() {
    for (const CachedLine& entry : gCachedLines) {
        Destroy(entry);
    }
    gCachedLines.clear();
    entryByKey.clear();
}
