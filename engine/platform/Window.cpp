/*
 * Opens an SDL window, or returns null when there is nothing to show it on. Open starts the video
 * and event subsystems; once a Window exists its destructor quits them, while an exit between
 * those two points has to quit them itself.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string_view>

namespace engine {
namespace {
// Drivers that open nothing anyone can see.
bool IsInvisibleDriver(const char* name) {
    // SDL gives null when no driver is running, and a string_view must not be built from null.
    std::string_view driver = name ? name : "";
    return driver == "dummy" || driver == "offscreen";
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Info("No video device: {}", SDL_GetError());
        return nullptr;
    }
    if (IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        Log::Info("No display on video driver {}", SDL_GetCurrentVideoDriver());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                          settings.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log::Info("No window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::unique_ptr<Window> result(new Window(window));
    if (settings.fullscreen) result->SetFullscreen(true);
    return result;
}

Window::~Window() {
    // The window goes before the video subsystem it belongs to.
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Fullscreen not changed: {}", SDL_GetError());
        // fullscreen_ keeps its old value here, so the next ToggleFullscreen tries the same change
        // again.
        return;
    }
    fullscreen_ = fullscreen;
}

}  // namespace engine
