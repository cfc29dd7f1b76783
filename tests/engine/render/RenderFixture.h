/*
 * Gives render tests a scene they can draw and measure without a window. The constructor sets up
 * the camera; a test then adds shapes, ticks and reads colours by world or screen position, with
 * AtWorld converting through the camera and handing over to AtScreen. The shared colours and
 * comparison helpers keep expected values the same across tests.
 */
#pragma once
// A fresh application with an offscreen 1280 x 720 backend, its graphics system and a main camera
// (orthographic size 5, so 72 pixels per world unit), and helpers to place shapes and read pixels back.

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/ShapeRenderer.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <string>

namespace rendertest {

inline constexpr engine::Color32 kBackground{20, 20, 20, 255};
inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};

// The tolerance is inclusive and applies to each channel alone, alpha included: 242 against 250
// passes with 8 and fails with 7.
inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

inline std::string Describe(engine::Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " + std::to_string(c.a) + ")";
}

class RenderFixture : public testsupport::EngineFixture {
protected:
    // The members below are initialised before this body runs, so the graphics system already
    // exists when the camera is added.
    RenderFixture() {
        auto* go = app->CreateGameObject("Main Camera");
        go->SetTag(engine::Camera::kMainCameraTag);
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<engine::Camera>();
        // Set from the same constant the tests compare with, so untouched pixels read back as
        // exactly kBackground.
        camera->backgroundColor = kBackground.ToColor();
    }

    // Returns the component so that a test can adjust it further before the frame is drawn.
    engine::ShapeRenderer* Shape(engine::Vector3 position, engine::Vector2 size, engine::Color color, int order = 0,
                                 engine::ShapeKind kind = engine::ShapeKind::Rectangle) {
        auto* go = app->CreateGameObject("Shape");
        go->transform()->SetPosition(position);
        auto* shape = go->AddComponent<engine::ShapeRenderer>();
        shape->kind_ = kind;
        shape->size_ = size;
        shape->SetColor(color);
        shape->SetSortingOrder(order);
        return shape;
    }

    engine::Color32 AtWorld(engine::Vector2 world) {
        engine::Vector3 s = camera->WorldToScreenPoint(world);
        return AtScreen({s.x, s.y});
    }
    // Rounds down instead of towards zero, so x = 726.4 reads column 726 and -0.4 becomes -1, not
    // the edge column 0.
    engine::Color32 AtScreen(engine::Vector2 screen) {
        return backend.ReadPixel(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
    }

    // Declared before graphics, which refers to it: members are built in this order and destroyed
    // in reverse.
    engine::OffscreenRenderBackend backend{{1280, 720}};
    engine::Graphics graphics{*app, backend};
    engine::Camera* camera = nullptr;
};

}  // namespace rendertest
