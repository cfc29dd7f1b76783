#pragma once
// An immutable RGBA image in memory; backends upload it on first use and drop their copy once it is gone.

#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Pixels row by row from the top row. A size that does not match the pixels is logged and gives the placeholder.
    static std::shared_ptr<const Texture> Create(int width, int height, std::vector<Color32> pixels, std::string name = {});
    // PNG and the other formats SDL_image reads; null (logged) when the file does not load.
    static std::shared_ptr<const Texture> LoadFile(const std::filesystem::path& file);
    // A copy of any SDL surface's pixels; the surface stays the caller's. Null (logged) when it cannot convert.
    static std::shared_ptr<const Texture> FromSurface(SDL_Surface* surface, std::string name);
    // A loud magenta and black checker that stands in for a missing image.
    static std::shared_ptr<const Texture> Placeholder();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    std::uint64_t id() const { return id_; }
    const std::vector<Color32>& pixels() const { return pixels_; }
    // Origin at the bottom-left, like the world.
    Color32 GetPixel(int x, int y) const;

private:
    Texture(int width, int height, std::vector<Color32> pixels, std::string name);
    int width_, height_;
    std::vector<Color32> pixels_;
    std::string name_;
    std::uint64_t id_;
};

}  // namespace engine
