#include "RenderFixture.h"

#include "engine/core/Layers.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullRenderBackend.h"

#include <array>
#include <vector>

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

namespace {

// What the two paths to the backend leave on the screen: over a striped background, a list of quads that
// are fully transparent in some or all corners, through the draw list (which drops the invisible ones) or
// straight to the backend (which blends them).
class TransparentDrawTest : public GraphicsTest {
protected:
    static constexpr Vector2 kFull[4] = {{0, 0}, {1280, 0}, {1280, 720}, {0, 720}};
    static constexpr Vector2 kPatch[4] = {{100, 100}, {600, 120}, {580, 500}, {90, 480}};

    void Background() {
        backend.BeginFrame();
        backend.Clear(kBackground.ToColor());
        DrawList draw(backend);
        for (int i = 0; i < 8; ++i) {
            float x = static_cast<float>(i) * 160;
            Vector2 stripe[4] = {{x, 0}, {x + 80, 0}, {x + 80, 720}, {x, 720}};
            draw.Begin(nullptr, BlendMode::Alpha);
            draw.AddQuad(stripe, Color32{static_cast<std::uint8_t>(30 * i), 200, 90, 255});
        }
        draw.Flush();
    }
    // The overlays as the game draws them: full screen at alpha 0 in both blends, and a patch that fades from
    // transparent corners to a visible one (which must still be drawn).
    template <typename Send>
    void Overlays(Send&& send) {
        send(kFull, Color32{0, 0, 0, 0}, Color32{0, 0, 0, 0}, BlendMode::Alpha);
        send(kFull, Color32{255, 255, 255, 0}, Color32{255, 255, 255, 0}, BlendMode::Additive);
        send(kPatch, Color32{255, 0, 0, 0}, Color32{255, 0, 0, 180}, BlendMode::Alpha);
    }
    std::vector<Color32> Pixels() {
        backend.EndFrame();
        std::vector<Color32> out;
        for (int y = 0; y < 720; y += 7)
            for (int x = 0; x < 1280; x += 7) out.push_back(backend.ReadPixel(x, y));
        return out;
    }
    static std::array<Vertex, 4> Corners(const Vector2 (&at)[4], Color32 most, Color32 last) {
        return {Vertex{at[0], most, {}}, Vertex{at[1], most, {}}, Vertex{at[2], most, {}}, Vertex{at[3], last, {}}};
    }
};

TEST_F(TransparentDrawTest, ASkippedTransparentDrawLeavesThePictureOfABlendedOne) {
    Background();
    DrawList skipping(backend);
    std::size_t drawn = 0;
    Overlays([&](const Vector2(&at)[4], Color32 most, Color32 last, BlendMode blend) {
        auto corners = Corners(at, most, last);
        int base = skipping.Begin(nullptr, blend);
        for (const Vertex& v : corners) skipping.AddVertex(v.position, v.color);
        skipping.AddTriangle(base, base + 1, base + 2);
        skipping.AddTriangle(base, base + 2, base + 3);
    });
    skipping.Flush();
    drawn = skipping.trianglesDrawn();
    auto skipped = Pixels();

    Background();
    Overlays([&](const Vector2(&at)[4], Color32 most, Color32 last, BlendMode blend) {
        auto corners = Corners(at, most, last);
        const int indices[] = {0, 1, 2, 0, 2, 3};
        backend.DrawTriangles(nullptr, blend, corners, indices);
    });
    auto blended = Pixels();

    EXPECT_EQ(drawn, 1u);  // only the patch's triangle with its visible corner
    EXPECT_EQ(skipped, blended);
}

TEST_F(GraphicsTest, CamerasPaintedOverByALaterClearAreNotDrawn) {
    Shape({0, 0}, {2, 2}, rendertest::kRed);
    Tick();
    std::size_t alone = graphics.trianglesLastFrame();
    Color32 centre = AtScreen({640, 360});

    // A deeper camera that clears the whole screen, as the battle's camera does over the menu scene's.
    auto* go = app->CreateGameObject("Battle Camera");
    go->transform()->SetPosition({0, 0, -10});
    auto* battle = go->AddComponent<Camera>();
    battle->depth = 1;
    battle->backgroundColor = kBackground.ToColor();
    Tick();
    EXPECT_EQ(graphics.trianglesLastFrame(), alone);  // the shape once, not once per camera
    EXPECT_EQ(AtScreen({640, 360}), centre);
    EXPECT_EQ(AtScreen({10, 10}), kBackground);
}

}  // namespace

namespace {

// A gradient rectangle over the whole screen (the sky of a map) is drawn from a texture of its rows; the
// picture matches the interpolated fill of the same rectangle to within one step per channel (the fill's
// weights round a little differently along its diagonal).
class ScreenFillTest : public GraphicsTest {
protected:
    std::vector<Color32> Screen() {
        backend.EndFrame();
        std::vector<Color32> out;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; x += 3) out.push_back(backend.ReadPixel(x, y));
        return out;
    }
    // The same rectangle's corners and colours sent as interpolated triangles, as other shapes are.
    std::vector<Color32> Interpolated(Vector2 centre, Vector2 size, Color32 bottom, Color32 top) {
        ShapeMesh mesh;
        ShapeGeometry::Rectangle(size, mesh);
        Affine2D toScreen = camera->WorldToPixels() * Affine2D::Translation(centre);
        std::vector<Vertex> vertices;
        std::vector<Vector2> points;
        for (Vector2 p : mesh.points) {
            points.push_back(toScreen.Apply(p));
            vertices.push_back({points.back(), p.y > 0 ? top : bottom, {}});
        }
        std::vector<int> triangles;
        ShapeGeometry::ConvexBands(points, 0, triangles);
        backend.BeginFrame();
        backend.Clear(kBackground.ToColor());
        backend.DrawTriangles(nullptr, BlendMode::Alpha, vertices, triangles);
        return Screen();
    }
};

TEST_F(ScreenFillTest, AScreenFillingGradientMatchesItsInterpolatedFill) {
    struct Case {
        Vector2 centre, size;
        Color from, to, tint;
    };
    const Case cases[] = {
        {{0, 0}, {18, 10}, {0.62f, 0.84f, 1}, {0.18f, 0.45f, 0.86f}, {1, 1, 1, 1}},
        {{0.37f, -1.21f}, {30, 16.3f}, {1, 0.86f, 0.6f}, {0.95f, 0.55f, 0.3f}, {1, 1, 1, 1}},
        {{-2.5f, 3.05f}, {24, 19}, {0.55f, 0.12f, 0.08f}, {0.12f, 0.05f, 0.08f}, {0.9f, 0.8f, 1, 1}},
        {{0, 0}, {17.78f, 10}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        auto* sky = Shape({c.centre.x, c.centre.y, 0}, c.size, c.tint);
        sky->fill_ = ShapeFill::LinearGradient;
        sky->gradientFrom_ = c.from;
        sky->gradientTo_ = c.to;
        Tick();
        auto drawn = Screen();
        auto expected = Interpolated(c.centre, c.size, Color32::From(c.from * c.tint), Color32::From(c.to * c.tint));
        ASSERT_EQ(drawn.size(), expected.size());
        std::size_t off = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if (!rendertest::Near(drawn[i], expected[i], 1)) ++off;
        EXPECT_EQ(off, 0u) << "case at " << c.centre.x << ", " << c.centre.y;
        EXPECT_NE(drawn.front(), drawn.back());  // a gradient, not one colour
        app->Destroy(sky->gameObject());
    }
}

}  // namespace
