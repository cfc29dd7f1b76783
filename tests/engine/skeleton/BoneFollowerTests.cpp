/*
 * Checks that a BoneFollower keeps its object on a bone or on a point attachment while the
 * skeleton animates. The fixture puts the skeleton under a moved and turned holder and scales it,
 * so a follower that ignored part of the transform chain would miss the expected place. Tests
 * advance frames with Tick and compare the follower with the bone's skeleton-space values
 * converted by World.
 */
#include "TestSkeletons.h"
#include "support/EngineFixture.h"

#include "engine/skeleton/BoneFollower.h"

#include <gtest/gtest.h>

namespace engine::skeleton {
namespace {

class BoneFollowerTest : public testsupport::EngineFixture {
protected:
    // The turn sits on the parent and the scale on the skeleton itself, so both levels have to be
    // applied. World repeats these numbers and must change together with them.
    BoneFollowerTest() {
        GameObject* holder = CreateGameObject("holder");
        holder->transform()->SetLocalPosition({100, 50, 3});
        holder->transform()->SetLocalRotation(90);
        skeleton = CreateGameObject("skeleton", holder->transform())->AddComponent<SkeletonAnimation>();
        skeleton->Initialize(test::Humanoid());
        skeleton->transform()->SetLocalScale({2, 2, 1});
    }

    // Where a point of skeleton space lands in the world, by hand: scale 2, turn 90, move.
    static Vector3 World(Vector2 p, float z) { return {100 - 2 * p.y, 50 + 2 * p.x, z}; }

    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3);
        EXPECT_NEAR(a.y, b.y, 1e-3);
        EXPECT_NEAR(a.z, b.z, 1e-3);
    }

    SkeletonAnimation* skeleton = nullptr;
};

TEST_F(BoneFollowerTest, FollowsABoneThroughTheObjectsTransform) {
    BoneFollower* f = BoneFollower::Create(*skeleton, "HEAD", "head");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->transform()->parent(), skeleton->transform());
    // The reference stays in use across the ticks below and then reads the newly posed values.
    const Bone& head = *skeleton->skeleton()->FindBone("head");
    ExpectNear(f->transform()->position(), World(head.WorldPosition(), 3));
    EXPECT_NEAR(f->transform()->rotation(), 90 + head.WorldRotation(), 1e-3);

    skeleton->state()->SetAnimation(0, "idle", true);
    Tick(2, 0.25f);  // idle leans the torso by 4 at 0.5
    ExpectNear(f->transform()->position(), World(head.WorldPosition(), 3));
    // The head has no turn of its own: 90 from the torso's setup and 4 from idle give 94, and the
    // holder adds its 90.
    EXPECT_NEAR(f->transform()->rotation(), 90 + 94, 1e-3);
}

TEST_F(BoneFollowerTest, PointFollowersAreMadeForEverySlotHoldingThePoint) {
    auto followers = BoneFollower::CreatePointFollowers(*skeleton, "GameHitPoint");
    ASSERT_EQ(followers.size(), 1u);
    BoneFollower* f = followers[0];
    EXPECT_EQ(f->gameObject()->name(), "GameHitPoint");

    // A cleared slot still has its point in the skin, so hit points survive a look that hides them.
    skeleton->skeleton()->SetAttachment("hitPoint", "");
    // Punch moves the hip and turns armR, so the point travels, but it has no keys for the
    // hitPoint slot and leaves it cleared.
    skeleton->state()->SetAnimation(0, "punch", false);
    f->followRotation_ = false;
    // With rotation following off, this arbitrary angle must still be there after the tick,
    // although the position is updated.
    f->transform()->SetLocalRotation(7);
    Tick(1, 0.25f);
    const Skeleton& sk = *skeleton->skeleton();
    const Bone& forearm = *sk.FindBone("forearmR");
    // The slot shows nothing now, so the expected point is looked up in the skin by slot and name
    // instead of through the slot's attachment.
    const auto* point = sk.GetAttachment(sk.Data().FindSlot("hitPoint"), "GameHitPoint")->As<PointAttachment>();
    ExpectNear(f->transform()->position(), World(WorldTransformOf(forearm, *point).position, 3));
    EXPECT_FLOAT_EQ(f->transform()->localRotation(), 7);
    EXPECT_TRUE(BoneFollower::CreatePointFollowers(*skeleton, "GameWeapontHitPoint").empty());
}

TEST_F(BoneFollowerTest, UnknownTargetsAreRefused) {
    auto* f = CreateGameObject("f")->AddComponent<BoneFollower>();
    EXPECT_FALSE(f->SetBone(skeleton, "tail"));
    EXPECT_FALSE(f->SetPoint(skeleton, "wing", "GameHitPoint"));
    EXPECT_FALSE(f->SetBone(nullptr, "head"));
    // The three refusals, for an unknown bone, an unknown slot and a null skeleton, report one
    // error apiece.
    EXPECT_EQ(errors.size(), 3u);
    Vector3 before = f->transform()->position();
    // A follower left without a target must survive a frame and stay where it was.
    Tick();
    EXPECT_EQ(f->transform()->position(), before);
}

}  // namespace
}  // namespace engine::skeleton
