#pragma once
// The screen size the canvases lay out for, in pixels. The render layer sets it each frame from its window;
// headless runs keep the reference size.

namespace engine::ui {

class UiScreen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Sizes below one pixel are taken as one.
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    static inline int width_ = 1920;
    static inline int height_ = 1080;
};

}  // namespace engine::ui
