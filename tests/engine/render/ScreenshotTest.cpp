/*
 * Renders a mixed scene, saves it as a PNG and loads the file again to check that it holds what
 * the backend drew. BuildShowcase places sprites, shapes, a line, text and particles, so the file
 * is also useful to look at. The comparison relies on one pixel that nothing else covers, the
 * centre of the capsule. A second test checks that a failed save returns false and logs one error.
 */
#include "RenderFixture.h"

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextureFactory.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

namespace {

using namespace engine;

class ScreenshotTest : public rendertest::RenderFixture {
protected:
    SpriteRenderer* AddSprite(std::shared_ptr<const Texture> texture, Vector3 at, float pixelsPerUnit) {
        auto* go = app->CreateGameObject("Sprite");
        go->transform()->SetPosition(at);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->sprite = Sprite::Create(std::move(texture), {0.5f, 0.5f}, pixelsPerUnit);
        return s;
    }

    // A bit of everything, so the written file shows whether the pieces look right together.
    void BuildShowcase() {
        // 4 x 64 pixels at 6.4 per unit are 0.625 x 10 units; scaling x by 28.5 gives 17.8, just
        // over the view's 1280 / 72 = 17.78.
        auto* sky = AddSprite(TextureFactory::LinearGradient(4, 64, {0.3f, 0.5f, 0.9f, 1}, {0.05f, 0.1f, 0.3f, 1}), {0, 0}, 6.4f);
        sky->SetSortingLayerName("Background");
        sky->gameObject()->transform()->SetLocalScale({28.5f, 1, 1});  // the whole view
        auto* ground = Shape({0, -4}, {17.8f, 2}, {0.35f, 0.25f, 0.15f, 1}, 0, ShapeKind::RoundedRectangle);
        ground->cornerRadius_ = 0.4f;
        // Its centre is the pixel the PNG test compares, so keep other objects off (-5, -1) and
        // the colour in step with the expectation there.
        Shape({-5, -1}, {1, 3}, {0.9f, 0.6f, 0.2f, 1}, 1, ShapeKind::Capsule);
        Shape({-5, 1}, {1.2f, 1.2f}, {0.95f, 0.8f, 0.6f, 1}, 1, ShapeKind::Ellipse);
        auto* star = Shape({5, 0}, {1, 1}, {1, 0.9f, 0.2f, 1}, 1, ShapeKind::Polygon);
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, starting at the top: even ones lie at radius 1.5 and
            // odd ones at 0.6, which gives five points.
            float a = (90 + i * 36) * Mathf::Deg2Rad, r = i % 2 ? 0.6f : 1.5f;
            star->points_.push_back({r * std::cos(a), r * std::sin(a)});
        }
        // 128 pixels at 64 per unit make a patch 2 units wide.
        AddSprite(TextureFactory::Noise(128, 128, 7, 16, {0.1f, 0.3f, 0.1f, 1}, {0.3f, 0.8f, 0.3f, 1}), {0, -1.5f}, 64);
        AddSprite(TextureFactory::Circle(64, {1, 1, 1, 1}, 0.5f), {2, 2}, 64)->SetBlendMode(BlendMode::Additive);

        auto* line = app->CreateGameObject("Line")->AddComponent<LineRenderer>();
        line->positions = {{-7, 3, 0}, {-3, 4, 0}, {0, 3, 0}, {3, 4, 0}};
        line->startWidth = 0.05f;
        line->endWidth = 0.3f;
        line->startColor = rendertest::kRed;
        line->endColor = {1, 1, 0, 1};

        auto* text = app->CreateGameObject("Title")->AddComponent<TextRenderer>();
        text->SetText("Ki Clash");
        text->SetFontSize(72);
        text->SetBold(true);
        text->gameObject()->transform()->SetPosition({0, 2});

        // Seeded so that the sparks fall the same way in each run.
        Random::InitState(3);
        auto* sparks = app->CreateGameObject("Sparks")->AddComponent<ParticleSystem>();
        sparks->gameObject()->transform()->SetPosition({0, -2.5f});
        sparks->rateOverTime_ = 60;
        // They start 5 units from the capsule and move at most 4 units per second, so the half
        // second simulated by the test cannot bring them over the compared pixel.
        sparks->startSpeed_ = {2, 4};
        sparks->startSize_ = {0.1f, 0.3f};
        sparks->startLifetime_ = {0.5f, 1.5f};
        sparks->gravity_ = {0, -3};
        sparks->startColor_ = {1, 0.7f, 0.2f, 1};
        sparks->colorOverLifetime_ = Gradient::Between({1, 1, 1, 1}, {1, 0.2f, 0, 0});
        sparks->SetBlendMode(BlendMode::Additive);
    }
};

TEST_F(ScreenshotTest, WritesTheFrameAsPng) {
    BuildShowcase();
    Tick(30);
    auto file = std::filesystem::path(::testing::TempDir()) / "kiclash-render-test.png";
    ASSERT_TRUE(backend.SavePng(file));

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // The loader picks the surface format from the file, so it is converted to bytes in R, G, B, A
    // order, matching the copy into Color32 below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the next assertion, which would return and leak it.
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 1280);
    EXPECT_EQ(rgba->h, 720);
    // The capsule's centre, read from the file and from the backend.
    Vector3 at = camera->WorldToScreenPoint({-5, -1});
    int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    Color32 fromFile;
    // Screen y counts from the bottom and image rows from the top: the centre maps to about (280,
    // 288), which is row 719 - 288 = 431. Rows are stepped by pitch because a surface may pad
    // them.
    std::memcpy(&fromFile, static_cast<const std::uint8_t*>(rgba->pixels) + (719 - y) * rgba->pitch + x * 4, sizeof fromFile);
    SDL_FreeSurface(rgba);
    EXPECT_EQ(fromFile, backend.ReadPixel(x, y));
    EXPECT_EQ(fromFile, Color32::From({0.9f, 0.6f, 0.2f, 1}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ScreenshotTest, UnwritableFileIsLoggedAndFails) {
    // The error is expected, so it is kept off the console; it still reaches the errors list
    // checked below.
    Log::SetConsoleEnabled(false);
    Tick();
    EXPECT_FALSE(backend.SavePng("/nonexistent-folder/shot.png"));
    Log::SetConsoleEnabled(true);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
