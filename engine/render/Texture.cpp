/*
 * Makes textures from raw pixels, surfaces or image files. The loading paths end in Create, which
 * checks the pixel count and gives each texture its own id from an atomic counter. Rows are stored
 * from the top, while GetPixel counts from the bottom.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>

namespace engine {
namespace {
std::atomic<std::uint64_t> gNextTextureId{1};

// The pixel count must match the size here: Create would otherwise ask for the placeholder while
// it is still being initialised.
std::shared_ptr<const Texture> MakeChecker() {
    constexpr int kSize = 16, kCell = 4;
    std::vector<Color32> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            pixels[y * kSize + x] = ((x / kCell + y / kCell) % 2) ? Color32{0, 0, 0, 255} : Color32{255, 0, 255, 255};
    return Texture::Create(kSize, kSize, std::move(pixels), "placeholder");
}
}  // namespace

Texture::Texture(int width, int height, std::vector<Color32> pixels, std::string name)
    : width_(width), height_(height), pixels_(std::move(pixels)), name_(std::move(name)), id_(gNextTextureId++) {}

std::shared_ptr<const Texture> Texture::Create(int width, int height, std::vector<Color32> pixels, std::string name) {
    // Widened before multiplying, so large dimensions do not overflow int.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Log::Error("Texture size does not match its pixels: {}", name);
        return Placeholder();
    }
    return std::shared_ptr<const Texture>(new Texture(width, height, std::move(pixels), std::move(name)));
}

std::shared_ptr<const Texture> Texture::Placeholder() {
    static const std::shared_ptr<const Texture> placeholder = MakeChecker();
    return placeholder;
}

std::shared_ptr<const Texture> Texture::LoadFile(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        Log::Error("Image not loaded: {}", file.string());
        return nullptr;
    }
    auto texture = FromSurface(loaded, file.stem().string());
    // Freed whether or not the conversion worked, as FromSurface only copies from it.
    SDL_FreeSurface(loaded);
    return texture;
}

std::shared_ptr<const Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    // RGBA32 means the bytes r, g, b, a in memory on any platform; the raw copy below needs
    // Color32 to have that same four-byte layout.
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!rgba) {
        Log::Error("Image not converted: {}", name);
        return nullptr;
    }
    std::vector<Color32> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may include padding after the pixels.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(y) * rgba->w], static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * sizeof(Color32));
    SDL_UnlockSurface(rgba);
    int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    return Create(w, h, std::move(pixels), std::move(name));
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Flips the row: in a 16 pixel high image, y 0 reads stored row 15.
    return pixels_[static_cast<std::size_t>(height_ - 1 - y) * width_ + x];
}

}  // namespace engine
