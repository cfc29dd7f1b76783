/*
 * Creates an SDL renderer for a window, tries a software one when the first attempt fails, and
 * presents the picture once the base class has finished the frame.
 */
#include "engine/render/WindowRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/platform/Window.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<WindowRenderBackend> WindowRenderBackend::Create(Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log::Info("No accelerated renderer, drawing in software: {}", SDL_GetError());
        // SDL reads this hint while creating a renderer, so it has to be set before the second
        // attempt.
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
        renderer = SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error("No renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Read back from the renderer, since the request may not be honoured; the zeroed info gives
    // false if the query fails.
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return std::unique_ptr<WindowRenderBackend>(new WindowRenderBackend(renderer, vsync));
}

void WindowRenderBackend::EndFrame() {
    SdlRenderBackend::EndFrame();
    SDL_RenderPresent(renderer());
}

}  // namespace engine
