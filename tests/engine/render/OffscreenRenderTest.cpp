/*
 * Builds small scenes, renders them offscreen and checks the colours of pixels at chosen points.
 * Each row of the pixel table pairs a function that fills the scene with probes; the parameterised
 * test runs that function, ticks and then reads the pixels back, so a new drawing case needs just
 * a new row. Text is tested apart, because glyph shapes depend on a font: those tests count
 * covered samples or check the box drawn when the font is missing. A scene must be complete before
 * Tick, since the probes read the frame that Tick produced.
 */
#include "RenderFixture.h"

#include "engine/core/Layers.h"
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

#include <functional>
#include <vector>

namespace {

using namespace engine;
using rendertest::kBackground;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;

struct Probe {
    Vector2 point;
    Color32 expected;
    bool screen = false;  // point in screen pixels instead of world units
    // Largest difference accepted per channel, inclusive; the gradient row raises it to 8.
    int tolerance = 2;
};

// Declared ahead because PixelCase names the fixture in its function type, while the fixture takes
// PixelCase as its test parameter.
class OffscreenRenderTest;
struct PixelCase {
    const char* name;
    std::function<void(OffscreenRenderTest&)> build;
    std::vector<Probe> probes;
};

class OffscreenRenderTest : public rendertest::RenderFixture, public ::testing::WithParamInterface<PixelCase> {
public:
    using RenderFixture::Shape;
    // The table's lambdas are not members of the fixture, so the protected camera, app and Shape
    // are opened to them here.
    Camera& Cam() { return *camera; }
    Application& App() { return *app; }
};

constexpr Color32 kRed32{255, 0, 0, 255};
constexpr Color32 kGreen32{0, 255, 0, 255};
constexpr Color32 kBlue32{0, 0, 255, 255};
constexpr Color32 kWhite32{255, 255, 255, 255};

// Two world units wide and one high, red on the left half and blue on the right.
SpriteRenderer* RedBlueSprite(Application& app) {
    constexpr int kWidth = 64, kHeight = 32;
    std::vector<Color32> pixels(kWidth * kHeight);
    // i % kWidth is the column: index 70 is column 6 and red, index 100 is column 36 and blue.
    for (int i = 0; i < kWidth * kHeight; ++i) pixels[i] = i % kWidth < kWidth / 2 ? kRed32 : kBlue32;
    auto* sprite = app.CreateGameObject("Sprite")->AddComponent<SpriteRenderer>();
    // 64 pixels at 32 per unit make 2 units, and the centred pivot puts the colour change at x =
    // 0.
    sprite->sprite = Sprite::Create(Texture::Create(kWidth, kHeight, std::move(pixels)), {0.5f, 0.5f}, kWidth / 2.0f);
    return sprite;
}

const std::vector<PixelCase> kPixelCases = {
    {"RectangleColourAtItsCentre", [](OffscreenRenderTest& t) { t.Shape({0, 0}, {2, 2}, kRed); },
     {{{0, 0}, kRed32}, {{1.2f, 0}, kBackground}}},
    {"HigherOrderDrawsInFront",
     [](OffscreenRenderTest& t) {
         t.Shape({0, 0}, {2, 2}, kGreen, 1);
         // Green covers x from -1 to 1 and blue from -0.5 to 1.5, so the probe at 0.25 lies in
         // both and the one at 1.25 in blue alone.
         t.Shape({0.5f, 0}, {2, 2}, kBlue, 0);
     },
     {{{0.25f, 0}, kGreen32}, {{1.25f, 0}, kBlue32}}},
    {"LaterSortingLayerBeatsHigherOrder",
     [](OffscreenRenderTest& t) {
         // The sorting layer is compared before the order, so order 0 here still beats order 100
         // below.
         t.Shape({0, 0}, {2, 2}, kBlue, 0)->SetSortingLayerName("Foreground");
         t.Shape({0, 0}, {2, 2}, kGreen, 100);
     },
     {{{0, 0}, kBlue32}}},
    {"LowerZDrawsInFrontOfLaterObjects",
     [](OffscreenRenderTest& t) {
         // Created first, so creation order would put it behind; z = -1 is nearer to the camera at
         // z = -10 and brings it forward.
         t.Shape({0, 0, -1}, {2, 2}, kBlue);
         t.Shape({0, 0, 0}, {2, 2}, kGreen);
     },
     {{{0, 0}, kBlue32}}},
    {"LaterObjectDrawsInFrontOnTies",
     [](OffscreenRenderTest& t) {
         t.Shape({0, 0}, {2, 2}, kGreen);
         // Shares z, layer and order with the green shape, which leaves creation order to decide.
         t.Shape({0, 0}, {2, 2}, kBlue);
     },
     {{{0, 0}, kBlue32}}},
    {"CameraOffsetMovesTheView",
     [](OffscreenRenderTest& t) {
         // The view centre, pixel (640, 360), now shows world x = 3, and x = 0 falls 3 * 72 = 216
         // pixels to its left. The probes use screen pixels because AtWorld would follow the
         // camera and cancel the move.
         t.Cam().transform()->SetPosition({3, 0, -10});
         t.Shape({3, 0}, {1, 1}, kRed);
         t.Shape({0, 0}, {1, 1}, kBlue);
     },
     {{{640, 360}, kRed32, true}, {{640 - 3 * 72, 360}, kBlue32, true}}},
    {"CullingMaskHidesExcludedLayer",
     [](OffscreenRenderTest& t) {
         t.Shape({0, 0}, {2, 2}, kRed)->gameObject()->SetLayer(LayerMask::NameToLayer("UI"));
         // The object takes a layer index, the camera a bit mask; the complement drops just the UI
         // bit.
         t.Cam().cullingMask = ~LayerMask::GetMask({"UI"});
     },
     {{{0, 0}, kBackground}}},
    {"ClearColourHidesRenderer", [](OffscreenRenderTest& t) { t.Shape({0, 0}, {2, 2}, Color::Clear()); },
     {{{0, 0}, kBackground}}},
    {"EllipseLeavesTheCornersEmpty", [](OffscreenRenderTest& t) { t.Shape({0, 0}, {2, 2}, kRed, 0, ShapeKind::Ellipse); },
     {{{0, 0}, kRed32}, {{0.9f, 0.9f}, kBackground}}},
    {"CapsuleRoundsTheEndsOfItsLongSide", [](OffscreenRenderTest& t) { t.Shape({0, 0}, {1, 3}, kRed, 0, ShapeKind::Capsule); },
     {{{0, 1.2f}, kRed32}, {{0.45f, 1.45f}, kBackground}, {{0.45f, 0}, kRed32}}},
    {"ConcavePolygonKeepsItsNotch",
     [](OffscreenRenderTest& t) {
         auto* s = t.Shape({0, 0}, {1, 1}, kRed, 0, ShapeKind::Polygon);
         // The top edge follows y = |x|, so (0, 0.6) is in the notch while (-0.8, 0.7) is still
         // inside the left horn.
         s->points_ = {{-1, -1}, {1, -1}, {1, 1}, {0, 0}, {-1, 1}};  // a notch at the top
     },
     {{{0, -0.5f}, kRed32}, {{0, 0.6f}, kBackground}, {{-0.8f, 0.7f}, kRed32}}},
    {"VerticalGradientRunsBottomToTop",
     [](OffscreenRenderTest& t) {
         auto* s = t.Shape({0, 0}, {2, 2}, Color::White());
         // At y = -0.9 the gradient is (-0.9 + 1) / 2 = 5% of the way up, which gives about 13 of
         // blue and 242 of red.
         s->fill_ = ShapeFill::LinearGradient;
         s->gradientFrom_ = kRed;
         s->gradientTo_ = kBlue;
     },
     {{{0, -0.9f}, {242, 0, 13, 255}, false, 8}, {{0, 0.9f}, {13, 0, 242, 255}, false, 8}}},
    {"SpriteShowsItsTexture", [](OffscreenRenderTest& t) { RedBlueSprite(t.App()); },
     {{{-0.5f, 0}, kRed32}, {{0.5f, 0}, kBlue32}}},
    {"SpriteRegionShowsOnlyItsPart",
     [](OffscreenRenderTest& t) {
         auto* s = RedBlueSprite(t.App());
         // The region is the blue half, 32 pixels at 32 per unit, so the sprite spans x from -0.5
         // to 0.5 and the probe at 0.6 misses it.
         s->sprite = Sprite::Create(s->sprite->texture(), Rect{32, 0, 32, 32}, {0.5f, 0.5f}, 32);
     },
     {{{-0.4f, 0}, kBlue32}, {{0.4f, 0}, kBlue32}, {{0.6f, 0}, kBackground}}},
    {"SpriteFlipXMirrors", [](OffscreenRenderTest& t) { RedBlueSprite(t.App())->flipX = true; },
     {{{-0.5f, 0}, kBlue32}, {{0.5f, 0}, kRed32}}},
    {"SpriteTextureOffsetWrapsAround", [](OffscreenRenderTest& t) { RedBlueSprite(t.App())->textureOffset = {0.5f, 0}; },
     {{{-0.5f, 0}, kBlue32}, {{0.5f, 0}, kRed32}}},
    {"MeshUsesVertexColours",
     [](OffscreenRenderTest& t) {
         auto* mesh = t.App().CreateGameObject("Mesh")->AddComponent<MeshRenderer>();
         mesh->mesh_.vertices = {{-1, -1}, {1, -1}, {0, 1}};
         mesh->mesh_.colors = {kGreen, kGreen, kGreen};
         mesh->mesh_.triangles = {0, 1, 2};
     },
     {{{0, -0.3f}, kGreen32}, {{0.9f, 0.9f}, kBackground}}},
    {"LineHasItsWidth",
     [](OffscreenRenderTest& t) {
         auto* line = t.App().CreateGameObject("Line")->AddComponent<LineRenderer>();
         line->positions = {{-3, 0, 0}, {0, 0, 0}, {3, 1, 0}};
         // A width of 0.2 reaches 0.1 to either side of the level first segment, so y = 0.05 hits
         // the line and 0.3 misses. No colour is set, so the white probe also checks the default.
         line->startWidth = line->endWidth = 0.2f;
     },
     {{{-1.5f, 0.05f}, kWhite32}, {{-1.5f, 0.3f}, kBackground}}},
};

TEST_P(OffscreenRenderTest, PixelsAtKnownPoints) {
    GetParam().build(*this);
    Tick();
    for (const Probe& p : GetParam().probes) {
        Color32 got = p.screen ? AtScreen(p.point) : AtWorld(p.point);
        EXPECT_TRUE(rendertest::Near(got, p.expected, p.tolerance))
            << "at (" << p.point.x << ", " << p.point.y << ") got " << rendertest::Describe(got) << " expected "
            << rendertest::Describe(p.expected);
    }
}

// gtest accepts only letters, digits and underscores in these names and needs them unique, so the
// names in the table must keep to that.
INSTANTIATE_TEST_SUITE_P(Shapes, OffscreenRenderTest, ::testing::ValuesIn(kPixelCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TextRenderTest : public rendertest::RenderFixture {
protected:
    // The font paths are static and outlive a test, so they are put back here, even after an
    // assertion has ended the test early.
    ~TextRenderTest() override { Font::SetPaths(Font::kRegularPath, Font::kBoldPath); }

    TextRenderer* Text(std::string text) {
        auto* t = app->CreateGameObject("Text")->AddComponent<TextRenderer>();
        t->SetText(std::move(text));
        t->SetFontSize(64);
        t->pixelsPerUnit_ = 20;
        return t;
    }
    // Counts grid samples 0.05 units (3.6 pixels) apart, not pixels, and compares exactly, so a
    // faintly blended edge counts as drawn.
    int PixelsNotBackground(Vector2 from, Vector2 to) {
        int count = 0;
        for (float y = from.y; y <= to.y; y += 0.05f)
            for (float x = from.x; x <= to.x; x += 0.05f) count += AtWorld({x, y}) == kBackground ? 0 : 1;
        return count;
    }
};

TEST_F(TextRenderTest, GlyphsDrawInsideTheTextSize) {
    auto* text = Text("Ki");
    Tick();
    Vector2 half = text->size() * 0.5f;
    // Without a real extent the box searched below would be almost empty.
    ASSERT_GT(half.x, 0.5f);
    EXPECT_GT(PixelsNotBackground(-half, half), 20);
    EXPECT_EQ(PixelsNotBackground(half + Vector2{0.2f, 0.2f}, half + Vector2{1, 1}), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextRenderTest, MissingFontIsLoggedAndDrawsAnOutlinedBox) {
    Log::SetConsoleEnabled(false);
    Font::SetPaths("/nonexistent/font.ttf", "/nonexistent/bold.ttf");
    auto* text = Text("ABCD");
    text->SetColor(kRed);
    // Two frames, so that an error logged per frame would show up as a second entry.
    Tick(2);
    // Switched back on before the assertions, because a failing ASSERT returns at once.
    Log::SetConsoleEnabled(true);
    ASSERT_EQ(errors.size(), 1u);  // once, not every frame
    Vector2 half = text->size() * 0.5f;
    // Without glyphs the width is estimated as 0.55 of the font size per character: 4 * 64 * 0.55
    // / 20 = 7.04 units, half of which is 3.52.
    EXPECT_NEAR(half.x, 4 * 64 * 0.55f / 20 / 2, 1e-3f);
    // 0.04 units is about 3 pixels inside the left edge, which lands on the outline; the centre
    // must stay empty.
    EXPECT_EQ(AtWorld({-half.x + 0.04f, 0}), kRed32);
    EXPECT_EQ(AtWorld({0, 0}), kBackground);
}

}  // namespace
