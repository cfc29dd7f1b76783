/*
 * Measures and rasterises text with fonts opened on demand and kept in one process-wide cache,
 * keyed by path and size. Requests go through Face, which picks the path and clamps the size, then
 * Open, which finds or opens the font and starts SDL_ttf on first need. A path that fails is not
 * tried again until CloseAll, which SetPaths also calls, clears the record.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace engine {
namespace {

constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;

struct FontCache {
    std::string regular = Font::kRegularPath;
    std::string bold = Font::kBoldPath;
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    std::set<std::string> failed;
    bool initialised = false;
    // Fonts have to be closed before TTF_Quit shuts the library down.
    ~FontCache() {
        for (auto& [key, font] : open) TTF_CloseFont(font);
        if (initialised) TTF_Quit();
    }
};
FontCache& Cache() {
    static FontCache cache;
    return cache;
}

TTF_Font* Open(const std::string& path, int size) {
    auto& c = Cache();
    // Failure is recorded per path, not per size, and checked first, so one failed size turns off
    // the whole path and logs one error.
    if (c.failed.count(path)) return nullptr;
    if (auto it = c.open.find({path, size}); it != c.open.end()) return it->second;
    if (!c.initialised) {
        if (TTF_Init() != 0) {
            Log::Error("Font library not started: {}", TTF_GetError());
            c.failed.insert(path);
            return nullptr;
        }
        c.initialised = true;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        Log::Error("Font not loaded: {}", path);
        c.failed.insert(path);
        return nullptr;
    }
    c.open[{path, size}] = font;
    return font;
}

TTF_Font* Face(int pixelSize, bool bold) {
    auto& c = Cache();
    // Sizes outside the range share the font at the nearest limit: 2 and 3 both open size 4.
    return Open(bold ? c.bold : c.regular, std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize));
}

}  // namespace

std::shared_ptr<const Texture> Font::Rasterize(std::string_view text, int pixelSize, bool bold) {
    if (text.empty()) return nullptr;
    TTF_Font* font = Face(pixelSize, bold);
    if (!font) return nullptr;
    // A string_view need not end in a null character, which SDL_ttf needs, hence the copy.
    std::string line(text);
    // A wrap length of 0 breaks lines only at newlines.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!rendered) {
        Log::Warning("Text not rendered: {}", TTF_GetError());
        return nullptr;
    }
    auto texture = Texture::FromSurface(rendered, "text");
    SDL_FreeSurface(rendered);
    return texture;
}

std::optional<int> Font::TextWidth(std::string_view text, int pixelSize, bool bold) {
    TTF_Font* font = Face(pixelSize, bold);
    // Checked before the empty text, so a missing font gives no value even for text whose width
    // would be 0.
    if (!font) return std::nullopt;
    if (text.empty()) return 0;
    std::string line(text);
    int width = 0;
    if (TTF_SizeUTF8(font, line.c_str(), &width, nullptr) != 0) return std::nullopt;
    return width;
}

std::optional<int> Font::LineSkip(int pixelSize, bool bold) {
    TTF_Font* font = Face(pixelSize, bold);
    if (!font) return std::nullopt;
    return TTF_FontLineSkip(font);
}

void Font::SetPaths(std::string regular, std::string bold) {
    CloseAll();
    Cache().regular = std::move(regular);
    Cache().bold = std::move(bold);
}

void Font::CloseAll() {
    auto& c = Cache();
    for (auto& [key, font] : c.open) TTF_CloseFont(font);
    // The library stays started, so the next Open goes straight to loading the font.
    c.open.clear();
    c.failed.clear();
}

}  // namespace engine
