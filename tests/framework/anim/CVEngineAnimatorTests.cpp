/*
 * Tests CVEngineAnimator as a front for the engine's StateAnimator on the same object. Calls go in
 * through the wrapper, and the tests read the effect from both components, with frames of 0.25 s
 * giving exact fractions.
 */
#include "support/EngineFixture.h"

#include "engine/anim/StringHash.h"
#include "engine/core/GameObject.h"
#include "framework/anim/CVEngineAnimator.h"

#include <gtest/gtest.h>

namespace Corvane::Anim {
namespace {

class CVEngineAnimatorTest : public testsupport::EngineFixture {
protected:
    CVEngineAnimatorTest() {
        engine::GameObject* o = engine::CreateGameObject("counter");
        states = o->AddComponent<engine::StateAnimator>();
        // The first test ticks before any Play, so it relies on this state starting by itself. The
        // second value is the length in seconds: two frames of 0.25 s reach 0.5 of it.
        states->AddState({"anim_01", 1, false, nullptr});
        states->AddState({"anim_02", 2, false, nullptr});
        animator = o->AddComponent<CVEngineAnimator>();
    }
    engine::StateAnimator* states = nullptr;
    CVEngineAnimator* animator = nullptr;
};

TEST_F(CVEngineAnimatorTest, DrivesTheStateAnimator) {
    Tick(2, 0.25f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    animator->Play("anim_02", true, true);
    EXPECT_TRUE(states->IsPlaying("anim_02"));
    animator->Play(engine::StringToHash("anim_01"), false, false);
    EXPECT_TRUE(states->IsPlaying("anim_01"));

    animator->SetPlaySpeed(2);
    EXPECT_EQ(states->speed, 2);
    EXPECT_EQ(animator->playSpeed(), 2);
    // Play started "anim_01" from 0, and one frame at speed 2 covers 0.5 of its 1 s.
    Tick(1, 0.25f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);

    animator->SetStatus(false);
    EXPECT_FALSE(states->enabled());
    EXPECT_FALSE(animator->status());
    Tick(2, 0.25f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    animator->SetStatus(true);
    EXPECT_TRUE(animator->status());
}

// Without a StateAnimator the status stays false even after being switched on.
TEST_F(CVEngineAnimatorTest, WithoutAnEngineAnimatorItDoesNothing) {
    auto* lone = engine::CreateGameObject("lone")->AddComponent<CVEngineAnimator>();
    lone->Play("anim_01", false, false);
    lone->SetStatus(true);
    EXPECT_FALSE(lone->status());
    EXPECT_EQ(lone->normalizedTime(), 0);
}

}  // namespace
}  // namespace Corvane::Anim
