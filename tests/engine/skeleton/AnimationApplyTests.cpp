/*
 * Checks the pose a skeleton ends up with after AnimationState applies its tracks to it. The mix
 * tests use a small rig whose animations hold constant values, so the mix weight can be read
 * straight from the result; the pose tests sample a punch on a fuller skeleton. The pattern is the
 * same throughout: set animations on the state, advance it with Update, then write the pose with
 * Apply, since Update alone does not move the skeleton.
 */
#include "TestSkeletons.h"

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonLoader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::skeleton {
namespace {

// "up" keys arm and leg and shows "x"; "side" keys arm and head and shows "y".
std::shared_ptr<const SkeletonData> MixRig() {
    // With a single key at time 0 each timeline stays constant, so a changing pose comes from
    // mixing and not from playback. Arm and slot are keyed by both animations, leg and head by one
    // each.
    return SkeletonLoader::FromJson(R"({
      "bones": [ { "name": "root" }, { "name": "arm", "parent": "root" }, { "name": "leg", "parent": "root" },
                 { "name": "head", "parent": "root" } ],
      "slots": [ { "name": "s", "bone": "arm" } ],
      "skins": { "default": { "s": { "x": { "type": "point" }, "y": { "type": "point" } } } },
      "animations": {
        "up": { "duration": 1,
                "bones": { "arm": { "rotate": [ { "time": 0, "angle": 90 } ] }, "leg": { "translate": [ { "time": 0, "x": 10 } ] } },
                "slots": { "s": { "attachment": [ { "time": 0, "name": "x" } ] } } },
        "side": { "duration": 1,
                  "bones": { "arm": { "rotate": [ { "time": 0, "angle": 30 } ] }, "head": { "translate": [ { "time": 0, "y": 8 } ] } },
                  "slots": { "s": { "attachment": [ { "time": 0, "name": "y" } ] } } }
      }
    })");
}

// shown borrows the attachment's name, so a Pose must not outlive that attachment; it is an empty
// string when the slot shows nothing.
struct Pose {
    float arm, leg, head;
    const char* shown;
};

// Applies the state first, so calling it changes the skeleton. The arm angle is brought into -180
// to 180, which makes 270 and -90 the same.
Pose PoseOf(AnimationState& state, Skeleton& skeleton) {
    state.Apply(skeleton);
    const Slot& s = skeleton.Slots()[0];
    return {std::remainder(skeleton.FindBone("arm")->rotation, 360.0f), skeleton.FindBone("leg")->x,
            skeleton.FindBone("head")->y, s.attachment ? s.attachment->name.c_str() : ""};
}

void ExpectPose(const Pose& got, const Pose& want) {
    EXPECT_NEAR(got.arm, want.arm, 1e-3f);
    EXPECT_NEAR(got.leg, want.leg, 1e-3f);
    EXPECT_NEAR(got.head, want.head, 1e-3f);
    EXPECT_STREQ(got.shown, want.shown);
}

// "up" plays 0.5 s, then "side" replaces it with a 1 s mix.
void StartMixFromUpToSide(AnimationState& state) {
    // Set before the second SetAnimation, which is the change that has to mix.
    state.defaultMix_ = 1;
    state.SetAnimation(0, "up", true);
    state.Update(0.5f);
    state.SetAnimation(0, "side", true);
}

struct MixCase {
    const char* name;
    float played;  // seconds since "side" replaced "up" with a 1 s mix
    Pose expected;
};

TEST(AnimationApplyMix, CrossfadesLinearlyOverTheMixDuration) {
    // A quarter in, the arm is 90 * 0.75 + 30 * 0.25 = 75. Leg and head are keyed on one side only
    // and mix with the base pose's 0: 10 * 0.75 = 7.5 and 8 * 0.25 = 2. An attachment cannot
    // blend, so it switches at the halfway point.
    const std::vector<MixCase> cases = {
        {"at the switch the old pose holds", 0, {90, 10, 0, "x"}},
        {"a quarter in", 0.25f, {75, 7.5f, 2, "x"}},
        {"midway: shared values and one-sided ones both halve", 0.5f, {60, 5, 4, "y"}},
        {"mix done", 1, {30, 0, 8, "y"}},
        {"after the mix", 1.5f, {30, 0, 8, "y"}},
    };
    auto data = MixRig();
    ASSERT_TRUE(data);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh state and skeleton for each row, so no pose or mix carries over.
        AnimationState state(data);
        Skeleton skeleton(data);
        StartMixFromUpToSide(state);
        state.Update(c.played);
        ExpectPose(PoseOf(state, skeleton), c.expected);
    }
}

TEST(AnimationApplyMix, InterruptingAMixDoesNotJump) {
    auto data = MixRig();
    AnimationState state(data);
    Skeleton skeleton(data);
    StartMixFromUpToSide(state);
    state.Update(0.5f);
    Pose before = PoseOf(state, skeleton);
    state.SetAnimation(0, "up", true);
    // The new entry starts with weight 0, so the half-mixed pose (60, 5, 4) must still show in
    // full.
    ExpectPose(PoseOf(state, skeleton), before);
    state.Update(0.5f);  // the new "up" has half; "side" finished its own mix and takes the rest
    // The arm is (90 + 30) / 2 = 60, and the attachment has switched to the new entry's.
    ExpectPose(PoseOf(state, skeleton), {60, 5, 4, "x"});
    EXPECT_NE(state.GetCurrent(0)->MixingFrom(), nullptr);
    state.Update(0.5f);
    // One second after the switch the mix is complete and the entry lets go of the one it
    // replaced.
    EXPECT_EQ(state.GetCurrent(0)->MixingFrom(), nullptr);
}

TEST(AnimationApplyMix, HigherTrackReplacesWhatItKeys) {
    auto data = MixRig();
    AnimationState state(data);
    Skeleton skeleton(data);
    state.SetAnimation(0, "up", true);
    state.SetAnimation(1, "side", true);
    // Track 1 wins where both key the arm and the slot; the leg keeps its value from track 0
    // because "side" does not key it.
    ExpectPose(PoseOf(state, skeleton), {30, 10, 8, "y"});
    state.ClearTrack(1);
    // With no mix set the cleared track stops counting at once: the head falls back to its base 0
    // and the arm to "up".
    ExpectPose(PoseOf(state, skeleton), {90, 10, 0, "x"});
}

struct PunchCase {
    float time;
    float hipX, armRotation;
    const char* hand;
    bool armInFrontOfHand;
    float handRed, handAlpha;
};

TEST(AnimationApplyPose, PunchAtSamplePoints) {
    // The hip samples lie on 40 units per second, 0.05 s giving 2 and 0.25 s giving 10, and the
    // alpha samples on 1 - 2 * time until it reaches 0. The last row lies past the end, where an
    // animation that does not loop holds its final pose.
    const std::vector<PunchCase> cases = {
        {0.05f, 2, 180, "open", false, 1, 0.9f},
        {0.15f, 6, 180, "fist", false, 1, 0.7f},
        {0.25f, 10, 270, "fist", true, 1, 0.5f},
        {0.75f, 10, 270, "fist", true, 1, 0},  // held at the end
    };
    auto data = test::Humanoid();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        Skeleton skeleton(data);
        AnimationState state(data);
        state.SetAnimation(0, "punch", false);
        state.Update(c.time);
        state.Apply(skeleton);
        EXPECT_NEAR(skeleton.FindBone("hip")->x, c.hipX, 1e-3f);
        // Compares the wrapped difference, so angles a full turn apart count as equal.
        EXPECT_LT(std::fabs(std::remainder(skeleton.FindBone("armR")->rotation - c.armRotation, 360.0f)), 1e-3f);
        EXPECT_EQ(skeleton.FindSlot("hand")->attachment->name, c.hand);
        const auto& order = skeleton.DrawOrder();
        // Finds a slot's place in the draw order; a later place is drawn in front, so comparing
        // two iterators tells which slot covers the other.
        auto at = [&](const char* slot) { return std::find(order.begin(), order.end(), skeleton.Data().FindSlot(slot)); };
        EXPECT_EQ(at("armR") > at("hand"), c.armInFrontOfHand);
        EXPECT_NEAR(skeleton.FindSlot("hand")->color.r, c.handRed, 1e-3f);
        EXPECT_NEAR(skeleton.FindSlot("hand")->color.a, c.handAlpha, 1e-3f);
    }
}

TEST(AnimationApplyPose, AnimationStartsFromTheBasePoseEachApply) {
    auto data = test::Humanoid();
    Skeleton skeleton(data);
    AnimationState state(data);
    skeleton.SetAttachment("head", "");  // set by the game: kept, since no animation keys it
    state.SetAnimation(0, "punch", false);
    state.Update(0.3f);
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment->name, "fist");
    // Switching without a mix must undo what the punch keyed: attachment, hip position and draw
    // order all return to the base pose.
    state.SetAnimation(0, "idle", true);
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment->name, "open");
    EXPECT_EQ(skeleton.FindSlot("head")->attachment, nullptr);
    EXPECT_EQ(skeleton.FindBone("hip")->x, 0);
    EXPECT_EQ(skeleton.DrawOrder(), skeleton.BaseDrawOrder());

    Skeleton other(test::Humanoid());  // same document, other data: refused
    // A marker value, which survives only if Apply leaves the skeleton alone.
    other.FindBone("hip")->x = 3;
    state.Apply(other);
    EXPECT_EQ(other.FindBone("hip")->x, 3);
}

}  // namespace
}  // namespace engine::skeleton
