#pragma once
// Renders into a memory surface with SDL's software renderer: no display needed. Tests read pixels back;
// the game writes a screenshot PNG from it.

#include "engine/render/SdlRenderBackend.h"

#include <filesystem>

struct SDL_Surface;

namespace engine {

class OffscreenRenderBackend final : public SdlRenderBackend {
public:
    explicit OffscreenRenderBackend(PixelSize size = {1280, 720});
    ~OffscreenRenderBackend() override;

    bool FillsInSoftware() const override { return true; }
    void EndFrame() override;
    // Screen pixels with the origin at the bottom-left, as Camera::WorldToScreenPoint gives them.
    Color32 ReadPixel(int x, int y) const;
    // False (logged) when the file could not be written.
    bool SavePng(const std::filesystem::path& file) const;

private:
    explicit OffscreenRenderBackend(SDL_Surface* surface);
    SDL_Surface* surface_;
};

}  // namespace engine
