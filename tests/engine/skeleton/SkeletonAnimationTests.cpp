/*
 * Checks how the SkeletonAnimation component ties the engine's frame loop to its skeleton and
 * animation state. Tick advances the frame time, the component scales it and updates the state,
 * which raises events and completions; then the skeleton is posed and the update-complete
 * notification follows. Tests build a component with Make, start an animation on its state and
 * look at track times, poses or the order of the callbacks. The frame step is mostly 0.25 s, which
 * is exact in binary and lands exactly on the keys.
 */
#include "TestSkeletons.h"
#include "support/EngineFixture.h"

#include "engine/skeleton/SkeletonAnimation.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::skeleton {
namespace {

class SkeletonAnimationTest : public testsupport::EngineFixture {
protected:
    // Null data is accepted and leaves a component without skeleton or state, so the caller may
    // use state() only after passing real data.
    SkeletonAnimation* Make(std::shared_ptr<const SkeletonData> data) {
        auto* s = CreateGameObject("skeleton")->AddComponent<SkeletonAnimation>();
        s->Initialize(std::move(data));
        return s;
    }
};

TEST_F(SkeletonAnimationTest, AdvancesByTheScaledFrameTimeTimesItsOwnScale) {
    struct Case {
        float engineScale, ownScale;
        int frames;
        float trackTime;
    };
    // The track time is frames x 0.25 x engine scale x own scale: the fourth case gives 4 x 0.25 x
    // 0.5 x 0.5 = 0.25. A zero in either scale stops the track.
    for (const Case& c : std::vector<Case>{{1, 1, 3, 0.75f}, {0.5f, 1, 4, 0.5f}, {1, 2, 2, 1}, {0.5f, 0.5f, 4, 0.25f},
                                           {0, 1, 3, 0}, {1, 0, 3, 0}}) {
        SCOPED_TRACE(fmt::format("engine {} own {}", c.engineScale, c.ownScale));
        // The length of 10 s is well beyond the longest run of 1 s, so no case reaches the end.
        SkeletonAnimation* s = Make(test::EventRig({{"a", 10, {}}}));
        s->timeScale_ = c.ownScale;
        // This scale is shared by the whole engine, so it is set again in every case and not left
        // over from the one before.
        Time::SetTimeScale(c.engineScale);
        s->state()->SetAnimation(0, "a", false);
        Tick(c.frames, 0.25f);
        EXPECT_FLOAT_EQ(s->state()->GetCurrent(0)->trackTime_, c.trackTime);
    }
}

// What each frame raised: "e" an event, "c" a completion, "u" the update-complete notification.
TEST_F(SkeletonAnimationTest, EventsAndCompletionsComeInTheFrameThatCrossesThem) {
    struct Case {
        const char* name;
        bool loop;
        float ownScale;
        std::vector<std::string> frames;
    };
    // At half speed a frame adds 0.125 s, so the key at 0.5 is met in frame 4 and the end at 1 in
    // frame 8. The "u" is last in its frame and keeps coming after a non-looping animation has
    // completed.
    const std::vector<Case> cases = {
        {"event on a frame boundary", false, 1, {"u", "e u", "u", "c u", "u"}},
        {"half speed", false, 0.5f, {"u", "u", "u", "e u", "u", "u", "u", "c u"}},
        {"looping fires every loop", true, 1, {"u", "e u", "u", "c u", "u", "e u", "u", "c u"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonAnimation* s = Make(test::EventRig({{"a", 1, {0.5f}}}));
        s->timeScale_ = c.ownScale;
        std::string frame;
        auto add = [&frame](const char* what) { frame += frame.empty() ? what : std::string(" ") + what; };
        auto onEvent = s->state()->onEvent_.Subscribe([&](TrackEntry&, const SkeletonEvent&) { add("e"); });
        auto onComplete = s->state()->onComplete_.Subscribe([&](TrackEntry&) { add("c"); });
        auto onUpdate = s->updateComplete_.Subscribe([&](SkeletonAnimation&) { add("u"); });
        s->state()->SetAnimation(0, "a", c.loop);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            Tick(1, 0.25f);
            EXPECT_EQ(frame, c.frames[i]) << "frame " << i;
            // Emptying the text per frame ties a notification to the frame that raised it; one
            // arriving a frame late would fail two comparisons.
            frame.clear();
        }
    }
}

TEST_F(SkeletonAnimationTest, PoseIsReadyWhenUpdateCompleteIsRaised) {
    SkeletonAnimation* s = Make(test::Humanoid());
    s->state()->SetAnimation(0, "punch", false);
    float armRotation = 0;
    // The rotation is read inside the callback because a read after Tick could not show whether
    // the pose was ready in time. An arm still in its setup pose would stand at 270 degrees, the
    // same as -90.
    auto onUpdate = s->updateComplete_.Subscribe([&](SkeletonAnimation& a) {
        armRotation = a.skeleton()->FindBone("armR")->WorldRotation();
    });
    Tick(1, 0.25f);  // punch turns armR by 90 at 0.25
    EXPECT_NEAR(armRotation, 0, 1e-3);  // 90 + 180 set up, + 90 keyed
}

TEST_F(SkeletonAnimationTest, DisabledOrWithoutDataItStaysStill) {
    SkeletonAnimation* held = Make(test::EventRig({{"a", 10, {}}}));
    held->state()->SetAnimation(0, "a", false);
    held->SetEnabled(false);
    SkeletonAnimation* empty = Make(nullptr);
    int updates = 0;
    auto onUpdate = empty->updateComplete_.Subscribe([&](SkeletonAnimation&) { ++updates; });
    Tick(3, 0.25f);
    // The animation was set but its component is disabled, so three frames add nothing to the
    // track.
    EXPECT_EQ(held->state()->GetCurrent(0)->trackTime_, 0);
    EXPECT_FALSE(empty->valid());
    EXPECT_EQ(empty->skeleton(), nullptr);
    EXPECT_EQ(empty->state(), nullptr);
    // Without data there is no pose to announce, so listeners are not called at all.
    EXPECT_EQ(updates, 0);
    held->SetEnabled(true);
    Tick(1, 0.25f);
    // Enabling resumes from where the track stood: one frame adds 0.25 s, and the 0.75 s spent
    // disabled is not caught up.
    EXPECT_FLOAT_EQ(held->state()->GetCurrent(0)->trackTime_, 0.25f);
}

TEST_F(SkeletonAnimationTest, ReplacingTheSkeletonInsideItsOwnUpdateIsRefused) {
    SkeletonAnimation* s = Make(test::EventRig({{"a", 1, {0.5f}}}));
    // The callback runs from within the state's own update, so carrying out the call would take
    // away the state that is still raising the event.
    auto onEvent = s->state()->onEvent_.Subscribe([&](TrackEntry&, const SkeletonEvent&) { s->Initialize(nullptr); });
    s->state()->SetAnimation(0, "a", false);
    Tick(3, 0.25f);
    EXPECT_TRUE(s->valid());
    // The key at 0.5 is crossed in the second of three frames and not again, so one refused call
    // leaves one error.
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace engine::skeleton
