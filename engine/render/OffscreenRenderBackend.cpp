/*
 * Draws in software into a surface held in memory and reads it back, as single pixels or as a PNG.
 * The base class owns the renderer and this class owns the surface. If the surface cannot be
 * created the renderer stays null too, so draws are skipped and ReadPixel returns transparent
 * black.
 */
#include "engine/render/OffscreenRenderBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {
namespace {

SDL_Surface* CreateSurface(PixelSize size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) Log::Error("Offscreen surface not created: {}", SDL_GetError());
    return surface;
}

SDL_Renderer* CreateRenderer(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) Log::Error("Software renderer not created: {}", SDL_GetError());
    return renderer;
}

}  // namespace

OffscreenRenderBackend::OffscreenRenderBackend(PixelSize size) : OffscreenRenderBackend(CreateSurface(size)) {}

// The surface exists before the base class takes the renderer that draws on it.
OffscreenRenderBackend::OffscreenRenderBackend(SDL_Surface* surface) : SdlRenderBackend(CreateRenderer(surface)), surface_(surface) {}

OffscreenRenderBackend::~OffscreenRenderBackend() {
    // The base destructor runs only after this body, when the surface is already freed, so the
    // renderer that draws on it has to go here first.
    DestroyRenderer();
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderBackend::EndFrame() {
    if (renderer()) SDL_RenderFlush(renderer());
    SdlRenderBackend::EndFrame();
}

Color32 OffscreenRenderBackend::ReadPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // SDL queues draw calls; those still pending must reach the surface before it is read.
    if (renderer()) SDL_RenderFlush(renderer());
    // Surface rows run from the top: with a height of 720, y 0 is row 719.
    int row = surface_->h - 1 - y;
    Color32 c;
    std::memcpy(&c, static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4, sizeof c);
    return c;
}

bool OffscreenRenderBackend::SavePng(const std::filesystem::path& file) const {
    if (!surface_) return false;
    if (renderer()) SDL_RenderFlush(renderer());
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        Log::Error("Screenshot not written: {}", file.string());
        return false;
    }
    return true;
}

}  // namespace engine
