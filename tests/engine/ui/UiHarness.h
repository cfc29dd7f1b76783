#pragma once
// What the game wires around the UI, over a test's application: an offscreen 1280 x 720 frame, scripted
// input and the UI hookup, with short ways to click and to read pixels back.

#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace uitest {

struct UiHarness {
    explicit UiHarness(engine::Application& app) : graphics(app, backend), input(app, &source), ui(graphics, input) {}

    // Down and up over two frames, as a person clicks.
    void Click(engine::Application& app, engine::Vector2 at, std::int64_t pointer = engine::kMousePointerId) {
        source.PointerDown(pointer, at);
        app.Tick(kStep);
        source.PointerUp(pointer, at);
        app.Tick(kStep);
    }
    engine::Color32 At(engine::Vector2 screen) const {
        return backend.ReadPixel(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
    }

    static constexpr float kStep = 1.0f / 60.0f;
    engine::OffscreenRenderBackend backend{{1280, 720}};
    engine::Graphics graphics;
    engine::ScriptedInputSource source;
    engine::InputSystem input;
    engine::ui::UiSystem ui;
};

}  // namespace uitest
