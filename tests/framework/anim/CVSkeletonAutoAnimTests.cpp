/*
 * Tests CVSkeletonAutoAnim, which plays a list of steps one after another on a skeleton. A test
 * fills AnimFlowData before the first frame, then compares the animation on track 0 frame by frame
 * with the expected names. Steps are given as animation name, loop flag and duration.
 */
#include "AnimTestRig.h"
#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "framework/anim/CVSkeletonAutoAnim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Corvane::Anim {
namespace {

using engine::skeleton::SkeletonAnimation;

// Each skeleton made here gets its own object, so one test can have several side by side.
class CVSkeletonAutoAnimTest : public testsupport::EngineFixture {
protected:
    SkeletonAnimation* MakeSkeleton(const char* name) {
        auto* s = engine::CreateGameObject(name)->AddComponent<SkeletonAnimation>();
        s->Initialize(test::SmallRig());
        return s;
    }

    // The animation on track 0 after each frame of 0.25 s, "-" for none.
    std::vector<std::string> Record(SkeletonAnimation* s, int frames) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            Tick(1, 0.25f);
            auto entry = s->state()->GetCurrent(0);
            out.push_back(entry ? entry->GetAnimation().name : "-");
        }
        return out;
    }
};

TEST_F(CVSkeletonAutoAnimTest, StepsHoldForTheirDurationOrTheirAnimation) {
    struct Case {
        const char* name;
        std::vector<AutoAnimInfo> flow;
        std::vector<std::string> frames;
    };
    // The first step starts within the first recorded frame. "walk" therefore shows in frames 1 to
    // 4, and "swing" follows in frame 5, when 4 x 0.25 s have passed. A duration of 0.5 s holds
    // for two frames in the same way.
    const std::vector<Case> cases = {
        {"a non-looping step lasts exactly its animation (walk: 1 s)",
         {{"walk", false, 0}, {"swing", false, 0}},
         {"walk", "walk", "walk", "walk", "swing", "swing"}},
        {"a positive duration wins over the animation's length",
         {{"swing", false, 0.5f}, {"walk", true, 0}},
         {"swing", "swing", "walk", "walk"}},
        {"a looping step without duration is replaced at once",
         {{"walk", true, 0}, {"wave", false, 0}},
         {"wave", "wave", "wave"}},
        {"a step without a name only waits",
         {{"wave", false, 0}, {"", false, 0.5f}, {"walk", false, 0}},
         {"wave", "wave", "wave", "wave", "walk"}},
        {"a step without a name or duration goes on at once",
         {{"", false, 0}, {"walk", true, 0}},
         {"walk", "walk"}},
        {"the last animation keeps playing",
         {{"wave", true, 0.25f}},
         {"wave", "wave", "wave"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonAnimation* s = MakeSkeleton("effect");
        auto* flow = s->gameObject()->AddComponent<CVSkeletonAutoAnim>();
        // Set after the component is added but before any frame runs, which is early enough for
        // the flow to use it.
        flow->AnimFlowData = c.flow;
        EXPECT_EQ(Record(s, static_cast<int>(c.frames.size())), c.frames);
        // Otherwise this flow would keep running through the frames of the next cases.
        app->DestroyImmediate(s->gameObject());
    }
}

// The flow drives the skeleton on its own object until another is set. The unknown "fly" costs one
// error and no time: "walk" is already playing after the first frame.
TEST_F(CVSkeletonAutoAnimTest, CanDriveAnotherSkeletonAndSkipsUnknownNames) {
    SkeletonAnimation* own = MakeSkeleton("effect");
    SkeletonAnimation* owner = MakeSkeleton("owner");
    auto* flow = own->gameObject()->AddComponent<CVSkeletonAutoAnim>();
    EXPECT_EQ(flow->AnimationPlayer(), own);
    flow->AnimFlowData = {{"fly", false, 0}, {"walk", true, 0}};
    flow->SetAnimationPlayer(owner);
    Tick(1, 0.25f);
    EXPECT_EQ(owner->state()->GetCurrent(0)->GetAnimation().name, "walk");
    // The flow's own skeleton stays idle once another one is set.
    EXPECT_EQ(own->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace Corvane::Anim
