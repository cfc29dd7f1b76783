#pragma once
// The size of the screen the game draws to, in pixels; the graphics system keeps it up to date each frame.

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width() { return width_; }
    static int height() { return height_; }
    // Sizes below one pixel are taken as one.
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
};

}  // namespace engine
