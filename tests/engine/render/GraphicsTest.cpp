#include "RenderFixture.h"

#include "engine/core/Layers.h"
#include "engine/platform/Screen.h"
#include "engine/render/NullRenderBackend.h"

namespace {

using namespace engine;
using rendertest::kBackground;

class GraphicsTest : public rendertest::RenderFixture {};

TEST_F(GraphicsTest, NullBackendBuildsNothingButSetsTheScreenSize) {
    NullRenderBackend nothing({800, 600});
    Graphics headless(*app, nothing);
    Shape({0, 0}, {2, 2}, rendertest::kRed);
    headless.RenderFrame();
    EXPECT_EQ(headless.trianglesLastFrame(), 0u);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    Screen::SetSize(1280, 720);
}

TEST_F(GraphicsTest, OverlayCameraDrawsItsLayerOverTheWorld) {
    int ui = LayerMask::NameToLayer("UI");
    camera->cullingMask = ~(1u << ui);
    auto* go = app->CreateGameObject("UI Camera");
    go->transform()->SetPosition({100, 0, -10});
    auto* overlay = go->AddComponent<Camera>();
    overlay->depth = 1;
    overlay->clearFlags = CameraClearFlags::Nothing;
    overlay->cullingMask = 1u << ui;

    Shape({0, 0}, {4, 4}, rendertest::kRed);
    Shape({100, 0}, {1, 1}, rendertest::kBlue)->gameObject()->SetLayer(ui);
    Tick();
    EXPECT_EQ(AtScreen({640, 360}), (Color32{0, 0, 255, 255}));        // the overlay's square on top
    EXPECT_EQ(AtScreen({640 + 100, 360}), (Color32{255, 0, 0, 255}));  // the world around it
    EXPECT_EQ(AtScreen({10, 10}), kBackground);
}

}  // namespace
