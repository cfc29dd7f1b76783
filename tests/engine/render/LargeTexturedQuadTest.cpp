// Large textured quads, on and across the screen's edges, through the software backend: SDL's software
// triangle filler overflows on triangles whose area times texture size is large.

#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int kWidth = 1280, kHeight = 720;

// Red grows with the column and green with the row, so a pixel tells which texel it shows.
std::shared_ptr<const Texture> GradientTexture(int width, int height) {
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] = {static_cast<std::uint8_t>(x * 255 / (width - 1)),
                                                                static_cast<std::uint8_t>(y * 255 / (height - 1)), 0, 255};
    return Texture::Create(width, height, std::move(pixels));
}

// The whole texture on the quad, corners bottom-left, bottom-right, top-right, top-left in screen pixels (y down).
void DrawQuad(OffscreenRenderBackend& backend, const Texture& texture, const Vector2 (&corners)[4], Color32 color = {}) {
    static constexpr Vector2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    std::vector<Vertex> vertices;
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], color, kUvs[i]});
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    backend.DrawTriangles(&texture, BlendMode::Alpha, vertices, indices);
}

// The pixel whose centre is at (x, y) from the top-left, as drawn.
Color32 PixelAt(OffscreenRenderBackend& backend, int x, int y) { return backend.ReadPixel(x, kHeight - 1 - y); }

struct QuadCase {
    const char* name;
    int textureWidth, textureHeight;
    float left, top, right, bottom;  // screen pixels, y down
};

class LargeTexturedQuadTest : public ::testing::TestWithParam<QuadCase> {};

TEST_P(LargeTexturedQuadTest, ShowsTheRightTexelsWherever) {
    const QuadCase& q = GetParam();
    OffscreenRenderBackend backend({kWidth, kHeight});
    auto texture = GradientTexture(q.textureWidth, q.textureHeight);
    backend.Clear(Color::Black());
    DrawQuad(backend, *texture, {{q.left, q.bottom}, {q.right, q.bottom}, {q.right, q.top}, {q.left, q.top}});
    backend.EndFrame();
    int checked = 0;
    for (int y = 5; y < kHeight; y += 50)
        for (int x = 3; x < kWidth; x += 37) {
            float u = (x + 0.5f - q.left) / (q.right - q.left), v = (y + 0.5f - q.top) / (q.bottom - q.top);
            if (u < 0.01f || u > 0.99f || v < 0.01f || v > 0.99f) continue;
            Color32 got = PixelAt(backend, x, y);
            ++checked;
            ASSERT_NEAR(got.r, u * 255, 4) << "at " << x << ", " << y;
            ASSERT_NEAR(got.g, v * 255, 4) << "at " << x << ", " << y;
        }
    EXPECT_GT(checked, 0);
}

const QuadCase kQuadCases[] = {
    // The story map's sea at 1920 x 1080, mostly past the left edge and over the top and bottom.
    {"WideSeaAcrossTheLeftEdge", 512, 256, -3860, -180, 300, 900},
    {"WideSeaAcrossTheRightEdge", 512, 256, 1000, 0, 5160, 1080},
    {"LargeTextureFillingTheScreen", 2048, 2048, 0, 0, kWidth, kHeight},
    {"LargeTextureShowingItsRightEdge", 1024, 1024, -1200, 0, 80, kHeight},
    {"HugeQuadAroundTheScreen", 256, 256, -20000, -20000, 20000, 20000},
};

INSTANTIATE_TEST_SUITE_P(Quads, LargeTexturedQuadTest, ::testing::ValuesIn(kQuadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Cut pieces must meet without gaps or overlaps: a half-transparent picture over the screen blends every
// pixel exactly once.
TEST(LargeTexturedQuadSeamTest, HalfTransparentPictureBlendsEveryPixelOnce) {
    OffscreenRenderBackend backend({kWidth, kHeight});
    auto texture = Texture::Create(2048, 2048, std::vector<Color32>(2048 * 2048, Color32{255, 255, 255, 128}));
    backend.Clear(Color::Black());
    // Tilted, so the cuts cross the quad's own diagonal at odd places.
    DrawQuad(backend, *texture, {{-300, 900}, {1500, 1000}, {1600, -200}, {-200, -300}});
    backend.EndFrame();
    // Once gives half white over black; twice three quarters, a gap black.
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) wrong += std::abs(PixelAt(backend, x, y).r - 128) <= 2 ? 0 : 1;
    EXPECT_EQ(wrong, 0);
}

}  // namespace
