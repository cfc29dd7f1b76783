/*
 * Renders a skeleton through the real drawing path and reads back pixels at world positions. The
 * fixture puts a SkeletonAnimation and a SkeletonRenderer on one object; tests change slots,
 * transform or resources, call Tick to draw a frame, and sample it with AtWorld. The rig from
 * Stack has two squares hiding one another for order, a small offset one for placement, and an
 * empty slot for the image tests. Resource roots, the resource cache and console logging are
 * shared by the whole process, so tests that change them set them back.
 */
#include "engine/render/RenderFixture.h"

#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/skeleton/SkeletonRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine::skeleton {
namespace {

using rendertest::Describe;
using rendertest::kBackground;
using rendertest::Near;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// Slots back to front: "back" (red) and "front" (white) squares of 2 over the origin, "tip" (blue) a small
// square at (2, 1), all on bone "b".
std::shared_ptr<const SkeletonData> Stack() {
    // The position is the centre of the square: the two large ones cover -1 to 1 on both axes, and
    // the tip covers 1.75 to 2.25 by 0.75 to 1.25.
    auto rect = [](const char* color, float x, float y, float size) {
        return nlohmann::json{{"type", "rectangle"}, {"x", x}, {"y", y}, {"width", size}, {"height", size}, {"color", color}};
    };
    // The picture slot names no attachment, so its region stays hidden and its image is not asked
    // for until a test sets "img".
    return SkeletonLoader::FromDocument(
        {{"bones", {{{"name", "b"}}}},
         {"slots", {{{"name", "back"}, {"bone", "b"}, {"attachment", "a"}},
                    {{"name", "front"}, {"bone", "b"}, {"attachment", "a"}},
                    {{"name", "tip"}, {"bone", "b"}, {"attachment", "a"}},
                    {{"name", "picture"}, {"bone", "b"}}}},
         {"skins", {{"default", {{"back", {{"a", rect("ff0000", 0, 0, 2)}}},
                                 {"front", {{"a", rect("ffffff", 0, 0, 2)}}},
                                 {"tip", {{"a", rect("0000ff", 2, 1, 0.5f)}}},
                                 {"picture", {{"img", {{"type", "region"}, {"path", "Rig/Picture"}, {"x", -2},
                                                       {"y", -2}, {"width", 1}, {"height", 1}}}}}}}}}});
}

class SkeletonRendererTest : public rendertest::RenderFixture {
protected:
    SkeletonRendererTest() {
        auto* go = app->CreateGameObject("Rig");
        animation = go->AddComponent<SkeletonAnimation>();
        animation->Initialize(Stack());
        renderer = go->AddComponent<SkeletonRenderer>();
    }
    Transform* rig() { return animation->transform(); }
    // The name must be one of the rig's slots and a skeleton must be present, because the result
    // of the lookup is dereferenced unchecked. The slot belongs to the current skeleton, so it
    // should not be kept across Initialize.
    Slot& slot(const char* name) { return *animation->skeleton()->FindSlot(name); }

    SkeletonAnimation* animation = nullptr;
    SkeletonRenderer* renderer = nullptr;
};

TEST_F(SkeletonRendererTest, DepthDecidesOrderWithinTheSkeletonAndTiesKeepTheDrawOrder) {
    struct Case {
        const char* name;
        float zSpacing, backExtra, frontExtra;
        Color32 expected;
    };
    // A smaller z is nearer to the viewer. The back slot has place 0 and the front slot place 1,
    // so spacing 0.05 puts the white square at 0.05, behind the red one at 0. In the last case
    // white is at -0.05 + 0.05 = 0, a tie with red, and the later slot in the draw order wins.
    const std::vector<Case> cases = {
        {"draw order alone", 0, 0, 0, kWhite},
        {"negative spacing keeps it", -0.05f, 0, 0, kWhite},
        {"positive spacing reverses it", 0.05f, 0, 0, kRed},
        {"extra offset brings the back slot forward", 0, -1, 0, kRed},
        {"extra offset pushes the front slot back", -0.05f, 0, 1, kRed},
        {"offsets that cancel fall back to draw order", -0.05f, 0, 0.05f, kWhite},
    };
    for (const Case& c : cases) {
        // All three values are written in every case, so no offset carries over into the next one.
        animation->zSpacing = c.zSpacing;
        slot("back").AdditionalZSpacing = c.backExtra;
        slot("front").AdditionalZSpacing = c.frontExtra;
        Tick();
        EXPECT_EQ(AtWorld({0.5f, 0.5f}), c.expected) << c.name << ": " << Describe(AtWorld({0.5f, 0.5f}));
    }
}

TEST_F(SkeletonRendererTest, DrawsUnderTheObjectsWorldTransform) {
    struct Case {
        const char* name;
        Vector3 position;
        float rotation;
        Vector3 scale;
        Vector2 tipAt, notAt;
    };
    // The large squares are symmetric about the origin and would look the same mirrored or turned
    // by 90, so the tip is what shows the transform. Mirrored at (1, 1) it goes from (2, 1) to (1
    // - 2, 1 + 1) = (-1, 2), and must not appear at (3, 2), where it would be without the
    // mirroring. Negative scales also reverse the winding of the triangles, which must not make
    // them vanish.
    const std::vector<Case> cases = {
        {"as authored", {0, 0, 0}, 0, {1, 1, 1}, {2, 1}, {-2, 1}},
        {"mirrored by negative x scale", {1, 1, 0}, 0, {-1, 1, 1}, {-1, 2}, {3, 2}},
        {"upside down by negative y scale", {0, 0, 0}, 0, {1, -1, 1}, {2, -1}, {2, 1}},
        {"scaled", {0, 0, 0}, 0, {2, 2, 1}, {4, 2}, {2, 1}},
        {"turned", {0, 0, 0}, 90, {1, 1, 1}, {-1, 2}, {2, 1}},
    };
    for (const Case& c : cases) {
        rig()->SetPosition(c.position);
        rig()->SetLocalRotation(c.rotation);
        rig()->SetLocalScale(c.scale);
        Tick();
        EXPECT_EQ(AtWorld(c.tipAt), kBlue) << c.name << ": " << Describe(AtWorld(c.tipAt));
        EXPECT_EQ(AtWorld(c.notAt), kBackground) << c.name << ": " << Describe(AtWorld(c.notAt));
    }
}

TEST_F(SkeletonRendererTest, RendererColourMultipliesTheSlotColours) {
    animation->skeleton()->SetSlotColor("front", {1, 0.5f, 1, 1});
    renderer->SetColor({0.5f, 1, 1, 1});
    Tick();
    // White times (1, 0.5, 1) times (0.5, 1, 1) is half red, half green and full blue. Half of 255
    // is 127.5, so a tolerance of 1 allows either rounding.
    EXPECT_TRUE(Near(AtWorld({0.5f, 0.5f}), {128, 128, 255, 255}, 1)) << Describe(AtWorld({0.5f, 0.5f}));
    // The tip has no red to lose, which shows that the green tint stayed with the front slot and
    // the renderer's tint left blue alone.
    EXPECT_TRUE(Near(AtWorld({2, 1}), {0, 0, 255, 255}, 1)) << Describe(AtWorld({2, 1}));
}

TEST_F(SkeletonRendererTest, RegionWithoutItsImageShowsThePlaceholderAndIsReportedOnce) {
    // The missing image is expected to be reported, so the console is silenced for these frames;
    // the error is still collected and counted below.
    Log::SetConsoleEnabled(false);
    animation->skeleton()->SetAttachment("picture", "img");
    Tick(3);
    Log::SetConsoleEnabled(true);
    // Two neighbouring cells of the checker, a quarter of the region apart.
    Color32 first = AtWorld({-2.375f, -2.375f}), second = AtWorld({-2.125f, -2.375f});
    constexpr Color32 kMagenta{255, 0, 255, 255}, kBlack{0, 0, 0, 255};
    // Either colour may come first, since what matters is that neighbouring cells differ.
    EXPECT_TRUE((Near(first, kMagenta, 8) && Near(second, kBlack, 8)) || (Near(first, kBlack, 8) && Near(second, kMagenta, 8)))
        << Describe(first) << " " << Describe(second);
    // Three frames were drawn with the image missing, so a report per frame would give three
    // errors.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SkeletonRendererTest, RegionShowsItsImageTheRightWayRound) {
    // An image in quarters, from the top: red, green / blue, white.
    auto root = std::filesystem::temp_directory_path() / ("skeleton_renderer_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Rig");
    const Color32 quarters[2][2] = {{kRed, {0, 255, 0, 255}}, {kBlue, kWhite}};
    std::vector<Color32> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels.push_back(quarters[y / 4][x / 4]);
    // The surface uses the pixel memory without copying it, so the vector has to live until the
    // surface is freed. The arguments are 8 x 8 pixels, 32 bits per pixel and rows of 8 x 4 = 32
    // bytes.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 8, 8, 32, 32, SDL_PIXELFORMAT_RGBA32);
    int saved = IMG_SavePNG(image, (root / "Rig" / "Picture.png").string().c_str());
    SDL_FreeSurface(image);
    // This check comes before the roots are changed, because a failed ASSERT leaves the test at
    // once and would skip the lines that restore them.
    ASSERT_EQ(saved, 0);
    auto savedRoots = Resources::Roots();
    Resources::SetRoots({root});
    // The placeholder test asks for the same path, so whatever the cache holds for it must not
    // answer this lookup.
    Resources::ClearCache();
    animation->skeleton()->SetAttachment("picture", "img");
    Tick();
    // The frame has been drawn by now and the samples below read its pixels, so roots, cache and
    // directory can be put back before any check is made.
    Resources::SetRoots(savedRoots);
    Resources::ClearCache();
    std::filesystem::remove_all(root);

    // The region spans (-2.5, -2.5) to (-1.5, -1.5); quarters' middles.
    struct Case {
        Vector2 at;
        Color32 expected;
    };
    // The quarters are distinct, so an image flipped on either axis or turned would put a wrong
    // colour in at least one of them.
    const std::vector<Case> cases = {
        {{-2.25f, -1.75f}, kRed}, {{-1.75f, -1.75f}, {0, 255, 0, 255}}, {{-2.25f, -2.25f}, kBlue}, {{-1.75f, -2.25f}, kWhite}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(AtWorld(c.at), c.expected, 8)) << c.at.x << ", " << c.at.y << ": " << Describe(AtWorld(c.at));
    // No error means the picture was found and the placeholder played no part.
    EXPECT_TRUE(errors.empty());
}

TEST_F(SkeletonRendererTest, NothingIsDrawnWithoutASkeleton) {
    animation->Initialize(nullptr);
    Tick();
    EXPECT_EQ(AtWorld({0.5f, 0.5f}), kBackground);
    // This renderer has no SkeletonAnimation beside it, a setup that must give an empty mesh
    // without reporting anything.
    auto* lone = app->CreateGameObject("Lone")->AddComponent<SkeletonRenderer>();
    Tick();
    EXPECT_TRUE(lone->mesh().vertices_.empty());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine::skeleton
