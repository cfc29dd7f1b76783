#pragma once
// Draws into the desktop window: an accelerated renderer with vsync, or SDL's software renderer when the
// machine has none.

#include "engine/render/SdlRenderBackend.h"

#include <memory>

namespace engine {

class Window;

class WindowRenderBackend final : public SdlRenderBackend {
public:
    // Null (logged) when not even the software renderer starts.
    static std::unique_ptr<WindowRenderBackend> Create(Window& window);

    void EndFrame() override;
    // Without vsync the frame loop paces itself.
    bool vsync() const { return vsync_; }

private:
    WindowRenderBackend(SDL_Renderer* renderer, bool vsync) : SdlRenderBackend(renderer), vsync_(vsync) {}
    bool vsync_;
};

}  // namespace engine
