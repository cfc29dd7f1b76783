#pragma once
// The game's two faces (DejaVu Sans regular and bold, from the system) rasterised to textures with SDL_ttf.
// A font that does not open is logged once; text then has no texture and its renderer draws a placeholder.

#include "engine/render/Texture.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Font {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // White glyphs on clear pixels, lines split at '\n'; null for empty text or a missing font.
    static std::shared_ptr<const Texture> Rasterize(std::string_view text, int pixelSize, bool bold);
    // Width of one line of text in pixels, and the distance from one line to the next; empty without a font.
    static std::optional<int> TextWidth(std::string_view text, int pixelSize, bool bold);
    static std::optional<int> LineSkip(int pixelSize, bool bold);
    // Tests point the faces elsewhere; closes the fonts opened so far.
    static void SetPaths(std::string regular, std::string bold);
    static void CloseAll();
};

}  // namespace engine
