/*
 * Checks the Skeleton without any animation: world transforms through the bone hierarchy, and the
 * rules for attachments, skins and the setup pose. The world cases change root placement or a
 * bone's local rotation, call UpdateWorldTransform and compare bones and the hit point with values
 * worked out by hand. The slot test is one long sequence in which later checks depend on the
 * attachments and the skin set before them.
 */
#include "TestSkeletons.h"

#include "engine/skeleton/Skeleton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine::skeleton {
namespace {

// Gives the shortest distance between two angles, so -90 and 270 count as equal and 180 matches
// -180.
float AngleGap(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); }

// Holds only while the slot shows a point attachment, since neither the slot nor the cast is
// checked for null.
const PointAttachment& HitPoint(const Skeleton& skeleton) {
    return *skeleton.FindSlot("hitPoint")->attachment->As<PointAttachment>();
}

struct WorldCase {
    const char* name;
    float x, y, scaleX, scaleY;
    float torsoRotation;
    Vector2 head, forearm, hitPoint;
    float forearmRotation, hitPointRotation;
};

TEST(SkeletonWorld, HierarchyGivesWorldTransforms) {
    // In the setup pose the torso is at (0, 44) turned 90, which takes armR's (28, -8) to (8, 28)
    // and so to (8, 72). The arm points down: the forearm is 14 lower at (8, 58), the point 14
    // below that at (8, 44), turned -90 + 30 = -60. Flipping x mirrors that direction to -120 but
    // leaves -90 as it is.
    const std::vector<WorldCase> cases = {
        {"setup", 0, 0, 1, 1, 90, {0, 76}, {8, 58}, {8, 44}, -90, -60},
        {"flipped", 0, 0, -1, 1, 90, {0, 76}, {-8, 58}, {-8, 44}, -90, -120},
        {"moved and doubled", 100, -10, 2, 2, 90, {100, 142}, {116, 106}, {116, 78}, -90, -60},
        {"torso turned flat", 0, 0, 1, 1, 0, {32, 44}, {14, 36}, {0, 36}, 180, -150},
    };
    auto data = test::Humanoid();
    ASSERT_TRUE(data);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Skeleton skeleton(data);
        skeleton.x_ = c.x, skeleton.y_ = c.y, skeleton.scaleX_ = c.scaleX, skeleton.scaleY_ = c.scaleY;
        skeleton.FindBone("torso")->rotation = c.torsoRotation;
        // Changes to the placement or to local values reach worldX, worldY and the rotations only
        // through this call.
        skeleton.UpdateWorldTransform();
        const Bone& head = *skeleton.FindBone("head");
        const Bone& forearm = *skeleton.FindBone("forearmR");
        EXPECT_NEAR(head.worldX, c.head.x, 1e-3f);
        EXPECT_NEAR(head.worldY, c.head.y, 1e-3f);
        EXPECT_NEAR(forearm.worldX, c.forearm.x, 1e-3f);
        EXPECT_NEAR(forearm.worldY, c.forearm.y, 1e-3f);
        EXPECT_LT(AngleGap(forearm.WorldRotation(), c.forearmRotation), 1e-3f);
        PointWorld point = WorldTransformOf(forearm, HitPoint(skeleton));
        EXPECT_NEAR(point.position.x, c.hitPoint.x, 1e-3f);
        EXPECT_NEAR(point.position.y, c.hitPoint.y, 1e-3f);
        EXPECT_LT(AngleGap(point.rotation, c.hitPointRotation), 1e-3f);
    }
}

TEST(SkeletonSlots, AttachmentsSkinsAndSetupPose) {
    Skeleton skeleton(test::Humanoid());
    // Both references are read again after the skin change and the reset, so these must update the
    // slots in place.
    Slot& hand = *skeleton.FindSlot("hand");
    Slot& head = *skeleton.FindSlot("head");
    EXPECT_EQ(hand.attachment->name, "open");
    EXPECT_EQ(skeleton.FindSlot("torso")->color, (Color{1, 224 / 255.0f, 192 / 255.0f, 1}));

    EXPECT_TRUE(skeleton.SetAttachment("hand", "fist"));
    EXPECT_EQ(hand.attachment->As<RegionAttachment>()->path, "fist_01");
    // An empty name is a valid request that clears the slot, unlike an unknown name, which returns
    // false and changes nothing.
    EXPECT_TRUE(skeleton.SetAttachment("hand", ""));
    EXPECT_EQ(hand.attachment, nullptr);
    EXPECT_FALSE(skeleton.SetAttachment("hand", "claw"));
    EXPECT_FALSE(skeleton.SetAttachment("tail", "open"));
    EXPECT_EQ(hand.attachment, nullptr);

    // The skin's own head replaces the default one; names the skin lacks fall back to the default skin.
    EXPECT_TRUE(skeleton.SetSkin("gold"));
    EXPECT_EQ(head.attachment->As<ShapeAttachment>()->color, (Color{1, 215 / 255.0f, 0, 1}));
    // The hand was empty when the skin changed, so this lookup by itself shows the fallback:
    // "gold" defines just a head.
    EXPECT_TRUE(skeleton.SetAttachment("hand", "open"));
    EXPECT_FALSE(skeleton.SetSkin("silver"));
    // A refused skin leaves the current one in place.
    EXPECT_EQ(skeleton.CurrentSkin()->name, "gold");

    skeleton.FindBone("hip")->x = 50;
    skeleton.SetToSetupPose();
    EXPECT_EQ(skeleton.FindBone("hip")->x, 0);
    EXPECT_EQ(hand.attachment->name, "open");
    // The reset restores bones and attachments but keeps the chosen skin, so the head is still the
    // gold one.
    EXPECT_EQ(head.attachment->As<ShapeAttachment>()->color, (Color{1, 215 / 255.0f, 0, 1}));
}

}  // namespace
}  // namespace engine::skeleton
