// The fighter rig drawn in a few poses and looks, written to a PNG for people to look at (not compared to a
// stored image), with pixel checks that the body is there and that a mirrored fighter is the mirror image.

#include "engine/render/RenderFixture.h"

#include "engine/render/TextRenderer.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "framework/anim/SkeletonAssetLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Corvane::Anim {
namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using engine::skeleton::SkeletonAnimation;
using engine::skeleton::SkeletonRenderer;

struct Look {
    const char* label;
    const char* animation;
    float time;
    const char* skin;
    std::vector<std::pair<const char*, const char*>> attachments;  // slot, attachment
    bool mirrored;
};

// Two rows of three: poses on the default look, then skins, a powered-up look and a mirrored copy of the first.
const std::vector<Look>& Looks() {
    static const std::vector<Look> looks = {
        {"idle", "idle", 0.25f, "default", {}, false},
        {"attack (impact)", "basic_attack_01", 0.12f, "default", {}, false},
        {"hit", "hit_01", 0.16f, "default", {}, false},
        {"heavy, staff", "idle", 0.25f, "heavy", {{"weapon", "staff"}, {"headband", "headband_blue"}}, false},
        {"slim, powered", "idle", 0.25f, "slim",
         {{"aura", "aura_2"}, {"hair", "hair_spiky_gold"}, {"eyes", "eyes_glow"}, {"belt", "belt_gold"},
          {"headband", "headband_red"}, {"weapon", "sword"}},
         false},
        {"idle, mirrored", "idle", 0.25f, "default", {}, true},
    };
    return looks;
}

class FighterRigScreenshotTest : public rendertest::RenderFixture {
protected:
    static constexpr float kColumnSpacing = 4.5f;
    static Vector3 FeetOf(std::size_t i) {
        return {(static_cast<float>(i % 3) - 1) * kColumnSpacing, i < 3 ? 0.6f : -3.0f, 0};
    }

    void SetUp() override {
        camera->orthographicSize = 4;
        auto data = SkeletonAssetLoader::Load("Skeletons/Fighter");
        ASSERT_TRUE(data);
        for (std::size_t i = 0; i < Looks().size(); ++i) fighters.push_back(AddFighter(data, Looks()[i], FeetOf(i)));
        for (float y : {0.6f, -3.0f}) Shape({0, y - 0.1f}, {14, 0.2f}, {0.3f, 0.25f, 0.2f, 1}, -1);
        Tick();
    }

    SkeletonAnimation* AddFighter(std::shared_ptr<const engine::skeleton::SkeletonData> data, const Look& look, Vector3 feet) {
        auto* go = app->CreateGameObject(look.label);
        go->transform()->SetPosition(feet);
        if (look.mirrored) go->transform()->SetLocalScale({-1, 1, 1});
        auto* animation = go->AddComponent<SkeletonAnimation>();
        animation->Initialize(std::move(data));
        animation->zSpacing = -0.05f;
        go->AddComponent<SkeletonRenderer>();
        auto& skeleton = *animation->skeleton();
        EXPECT_TRUE(skeleton.SetSkin(look.skin)) << look.skin;
        skeleton.SetSlotsToSetupPose();
        for (auto [slot, attachment] : look.attachments) EXPECT_TRUE(skeleton.SetAttachment(slot, attachment)) << attachment;
        EXPECT_NE(animation->state()->SetAnimation(0, look.animation, false), nullptr) << look.animation;
        animation->Advance(look.time);
        animation->timeScale_ = 0;  // hold the pose

        auto* label = app->CreateGameObject("Label")->AddComponent<engine::TextRenderer>();
        label->SetText(look.label);
        label->SetFontSize(28);
        label->gameObject()->transform()->SetPosition({feet.x, feet.y - 0.45f, 0});
        return animation;
    }

    // A point of a bone (its own space, world units) on screen, through the fighter's transform.
    Vector2 OnBone(std::size_t fighter, const char* bone, Vector2 local) {
        const auto* b = fighters[fighter]->skeleton()->FindBone(bone);
        Vector2 p = b->LocalToWorld(local);
        Vector3 world = fighters[fighter]->transform()->TransformPoint({p.x, p.y, 0});
        return {world.x, world.y};
    }

    bool IsBackground(Vector2 world) { return rendertest::Near(AtWorld(world), rendertest::kBackground, 2); }

    std::vector<SkeletonAnimation*> fighters;
};

TEST_F(FighterRigScreenshotTest, WritesThePosesAndLooksAsPng) {
    auto file = std::filesystem::path(::testing::TempDir()) / "kiclash-rig.png";
    ASSERT_TRUE(backend.SavePng(file));
    EXPECT_TRUE(backend.SavePng("/tmp/kiclash-rig.png"));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FighterRigScreenshotTest, BodyPartsAreDrawnWhereTheirBonesAre) {
    struct Part {
        const char* bone;
        Vector2 local;
    };
    // Middles of the parts along their bones.
    const std::vector<Part> parts = {
        {"torso", {0.23f, 0}}, {"head", {0.15f, 0}}, {"thigh_front", {0.22f, 0}}, {"shin_back", {0.21f, 0}},
        {"arm_front_upper", {0.15f, 0}}, {"fist_front", {0.05f, 0}},
    };
    for (std::size_t f = 0; f < fighters.size(); ++f)
        for (const Part& part : parts) {
            Vector2 at = OnBone(f, part.bone, part.local);
            EXPECT_FALSE(IsBackground(at)) << Looks()[f].label << " " << part.bone << " at " << at.x << ", " << at.y;
        }
    // Beside the fighter, above the ground, there is nothing.
    EXPECT_TRUE(IsBackground({FeetOf(0).x + 1.8f, FeetOf(0).y + 1}));
}

TEST_F(FighterRigScreenshotTest, NegativeXScaleMirrorsTheFighter) {
    const Vector3 plain = FeetOf(0), mirrored = FeetOf(5);
    // The backend's pixel rule is not symmetric: a mirrored edge may land one pixel over.
    const float pixel = 2 * camera->orthographicSize / 720;
    auto matchesNear = [&](Color32 expected, Vector2 at) {
        for (float shift : {0.0f, -pixel, pixel})
            if (rendertest::Near(AtWorld({at.x + shift, at.y}), expected, 8)) return true;
        return false;
    };
    int drawn = 0, differing = 0;
    for (float dy = 0.02f; dy < 2.4f; dy += 0.04f)
        for (float dx = -1.2f; dx <= 1.2f; dx += 0.04f) {
            Color32 a = AtWorld({plain.x + dx, plain.y + dy});
            drawn += rendertest::Near(a, rendertest::kBackground, 2) ? 0 : 1;
            differing += matchesNear(a, {mirrored.x - dx, mirrored.y + dy}) ? 0 : 1;
        }
    EXPECT_GT(drawn, 300);
    EXPECT_LT(differing, drawn / 50) << differing << " of " << drawn;
}

}  // namespace
}  // namespace Corvane::Anim
