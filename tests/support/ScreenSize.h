#pragma once
// Sets the screen size for one test and puts the previous one back, so UI layouts in pixels are known.

#include "engine/platform/Screen.h"

namespace testsupport {

class ScreenSize {
public:
    ScreenSize(int width, int height) : width_(engine::Screen::width()), height_(engine::Screen::height()) {
        engine::Screen::SetSize(width, height);
    }
    ~ScreenSize() { engine::Screen::SetSize(width_, height_); }
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;

private:
    int width_, height_;
};

}  // namespace testsupport
