/*
 * Runs the skeleton animator on a real skeleton built from the small rig and reads the outcome
 * back from the skeleton. The fixture gives one object both components; each test starts
 * animations through the animator, steps time by hand and then looks at the entry on track 0, the
 * skeleton's time scale or its slots. Quarter-second frames are used wherever times are compared,
 * because sums of 0.25 are exact in floating point.
 */
#include "AnimTestRig.h"
#include "support/EngineFixture.h"

#include "engine/anim/StringHash.h"
#include "engine/core/GameObject.h"
#include "framework/anim/CVSkeletonAnimator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Corvane::Anim {
namespace {

using engine::skeleton::SkeletonAnimation;

class CVSkeletonAnimatorTest : public testsupport::EngineFixture {
protected:
    CVSkeletonAnimatorTest() {
        object = engine::CreateGameObject("fighter");
        skeleton = object->AddComponent<SkeletonAnimation>();
        skeleton->Initialize(test::SmallRig());
        animator = object->AddComponent<CVSkeletonAnimator>();
    }

    // Shared ownership lets a test keep an entry past its replacement and compare it with the new
    // one.
    std::shared_ptr<engine::skeleton::TrackEntry> Current() const { return skeleton->state()->GetCurrent(0); }

    engine::GameObject* object = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    CVSkeletonAnimator* animator = nullptr;
};

// The expected value is track time over animation length, and a looping animation keeps only the
// fraction. Swing lasts 2 s, so 10 frames are 2.5 s, or 1.25 lengths: 0.25 when looping. Played
// once, 12 frames give 3 / 2 = 1.5. A walk looped for exactly 1 s reads 0, not 1.
TEST_F(CVSkeletonAnimatorTest, NormalizedTimeWrapsWhileLoopingAndPassesOneOnceDone) {
    struct Case {
        const char* animation;
        bool loop;
        int frames;  // of 0.25 s
        float expected;
    };
    const std::vector<Case> cases = {
        {"swing", false, 4, 0.5f}, {"swing", false, 8, 1}, {"swing", false, 12, 1.5f},
        {"swing", true, 10, 0.25f}, {"walk", true, 4, 0}, {"walk", true, 7, 0.75f},
    };
    EXPECT_EQ(animator->normalizedTime(), 0);  // nothing playing
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.animation << (c.loop ? " looping " : " once ") << c.frames);
        // Without this the second case would carry on the first one's swing, which has the same
        // name and loop flag, and end at 3 s instead of 2 s.
        skeleton->state()->ClearTracks();
        animator->Play(c.animation, c.loop, false);
        Tick(c.frames, 0.25f);
        EXPECT_FLOAT_EQ(animator->normalizedTime(), c.expected);
    }
}

// A request counts as the same only if both the name and the loop flag match the running entry; a
// different loop flag alone starts a new one.
TEST_F(CVSkeletonAnimatorTest, TheRunningAnimationIsNotRestartedBySameRequest) {
    struct Case {
        const char* first;
        bool firstLoop;
        int frames;
        const char* second;
        bool secondLoop;
        bool restarts;
    };
    const std::vector<Case> cases = {
        {"walk", true, 2, "walk", true, false},
        {"walk", true, 2, "walk", false, true},
        {"walk", false, 2, "swing", false, true},
        {"swing", false, 12, "swing", false, false},  // played through: still not restarted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        skeleton->state()->ClearTracks();
        animator->Play(c.first, c.firstLoop, false);
        Tick(c.frames, 0.25f);
        // Holding the old entry keeps its address from being reused, so the pointer comparison
        // below is reliable.
        auto before = Current();
        animator->Play(c.second, c.secondLoop, true);
        EXPECT_EQ(Current() != before, c.restarts);
        // No frame runs between the second request and this check, so a new entry is still at 0
        // while a kept one stands at 0.5 s or 3 s.
        EXPECT_EQ(Current()->trackTime_ == 0, c.restarts);
        EXPECT_EQ(Current()->GetAnimation().name, c.second);
        EXPECT_EQ(Current()->loop_, c.secondLoop);
    }
}

TEST_F(CVSkeletonAnimatorTest, StatusFreezesTheSkeletonAndKeepsThePlaySpeed) {
    animator->Play("walk", true, false);
    animator->SetPlaySpeed(2);
    EXPECT_EQ(skeleton->timeScale_, 2);
    Tick(1, 0.25f);
    EXPECT_FLOAT_EQ(Current()->trackTime_, 0.5f);

    animator->SetStatus(false);
    EXPECT_FALSE(animator->status());
    EXPECT_EQ(skeleton->timeScale_, 0);
    EXPECT_EQ(animator->playSpeed(), 2);
    // The new speed has to be remembered without reaching the skeleton, and is applied when the
    // status comes back on.
    animator->SetPlaySpeed(3);  // changed while frozen: stays frozen
    Tick(2, 0.25f);
    EXPECT_FLOAT_EQ(Current()->trackTime_, 0.5f);

    animator->SetStatus(true);
    EXPECT_EQ(skeleton->timeScale_, 3);
    Tick(1, 0.25f);
    // 0.5 s before the freeze plus 0.25 s at speed 3. Track time runs on past the 1 s length of
    // the looping walk.
    EXPECT_FLOAT_EQ(Current()->trackTime_, 1.25f);
}

TEST_F(CVSkeletonAnimatorTest, PlayByIdUsesTheNameHashAndUnknownRequestsAreLoggedOnce) {
    animator->Play(engine::StringToHash("swing"), false, false);
    EXPECT_EQ(Current()->GetAnimation().name, "swing");
    // Repeats both forms of the unknown request to show that neither logs again nor disturbs the
    // running swing.
    for (int i = 0; i < 3; ++i) {
        animator->Play("fly", false, false);
        animator->Play(engine::StringToHash("fly"), true, false);
    }
    EXPECT_EQ(Current()->GetAnimation().name, "swing");
    EXPECT_EQ(errors.size(), 2u);  // once for the name, once for the id
}

TEST_F(CVSkeletonAnimatorTest, ForwardsEventsWithTheirDataAndCompletionsByName) {
    std::vector<std::string> heard;
    AnimEventArgs args;
    auto onEvent = animator->onAnimTriggerEvent.Subscribe([&](const std::string& name, const AnimEventArgs& a) {
        heard.push_back("event " + name);
        args = a;
    });
    auto onComplete = animator->onAnimCompleteCallback.Subscribe([&](const std::string& name) {
        heard.push_back("complete " + name);
    });
    Tick();  // subscribed when it first runs
    animator->Play("swing", false, false);
    Tick(1, 0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{}));
    Tick(1, 0.25f);  // reaches 0.5
    EXPECT_EQ(heard, (std::vector<std::string>{"event strike"}));
    EXPECT_EQ(args, (AnimEventArgs{3, 0.25f, std::string("heavy")}));
    // Five more frames reach 1.75 s, short of the 2 s end: the strike must not repeat and the
    // completion must not come early.
    Tick(5, 0.25f);
    EXPECT_EQ(heard.size(), 1u);
    Tick(1, 0.25f);  // reaches 2
    EXPECT_EQ(heard, (std::vector<std::string>{"event strike", "complete swing"}));
}

// In a config the second part names the slot and the third the attachment; the first part and
// whatever follows the third have no effect.
TEST_F(CVSkeletonAnimatorTest, SetupAttachmentsClearsEverySlotThenShowsTheConfigs) {
    engine::skeleton::Skeleton& sk = *skeleton->skeleton();
    CVSkeletonAnimator::SetupAttachments(object, {"look/body/armored", "x/badge/star/extra", "hand/blade", "bad"});
    EXPECT_EQ(sk.FindSlot("body")->attachment->name, "armored");
    EXPECT_EQ(sk.FindSlot("badge")->attachment->name, "star");
    EXPECT_EQ(sk.FindSlot("hand")->attachment, nullptr);  // two parts only: ignored, and cleared
    animator->Play("walk", true, false);
    Tick(2, 0.25f);  // the pose of each frame starts from what was set up
    EXPECT_EQ(sk.FindSlot("body")->attachment->name, "armored");
    EXPECT_EQ(sk.FindSlot("hand")->attachment, nullptr);

    // A null object and one without a skeleton are both accepted silently.
    CVSkeletonAnimator::SetupAttachments(nullptr, {"a/body/plain"});
    CVSkeletonAnimator::SetupAttachments(engine::CreateGameObject("no skeleton"), {"a/body/plain"});
    EXPECT_TRUE(errors.empty());
}

// Here the skeleton component exists but was initialized with null data, so the animator has
// nothing to drive and must neither crash nor log.
TEST_F(CVSkeletonAnimatorTest, WithoutASkeletonEverythingIsIgnored) {
    engine::GameObject* broken = engine::CreateGameObject("broken");
    broken->AddComponent<SkeletonAnimation>()->Initialize(nullptr);
    auto* a = broken->AddComponent<CVSkeletonAnimator>();
    a->Play("walk", true, false);
    a->Play(engine::StringToHash("walk"), true, false);
    a->SetStatus(false);
    a->SetPlaySpeed(2);
    Tick(2);
    EXPECT_EQ(a->normalizedTime(), 0);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace Corvane::Anim
