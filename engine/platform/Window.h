#pragma once
// The desktop window: opened on the SDL video driver, resizable, with a fullscreen toggle.
// Opening fails softly where there is no display, so the caller can run headless instead.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Ki Clash";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

class Window {
public:
    // Null (logged as information) when no display or video driver is there.
    static std::unique_ptr<Window> Open(const WindowSettings& settings = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    bool fullscreen() const { return fullscreen_; }
    // Desktop-sized fullscreen and back.
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }

private:
    explicit Window(SDL_Window* window) : window_(window) {}
    SDL_Window* window_;
    bool fullscreen_ = false;
};

}  // namespace engine
