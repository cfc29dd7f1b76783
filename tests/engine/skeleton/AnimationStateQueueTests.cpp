/*
 * Checks when queued animations take over on a track, and which notices the state sends in what
 * order. A recorder writes each notice as the animation's name and a short code: s for start, c
 * for complete, x for the end of the entry and e0 for the event key. Take hands back what was
 * recorded since the last call, so each expectation covers one step. Other tests cover replacing a
 * queue, changing the track from inside a handler and requests that are refused.
 */
#include "TestSkeletons.h"

#include "engine/skeleton/AnimationState.h"

#include <gtest/gtest.h>

namespace engine::skeleton {
namespace {

struct Queued {
    const char* animation;
    bool loop;
    // Zero waits for the previous entry's end, a positive value counts from its start and a
    // negative one back from its end; on an empty track it counts from now.
    float delay;
};

struct QueueCase {
    const char* name;
    const char* first;  // set on the track first; null leaves it empty
    bool firstLoop;
    float firstTimeScale;
    float playBeforeQueueing;
    std::vector<Queued> queue;
    // One Update per entry, each matched by index with a string in expected, so both lists need
    // the same length.
    std::vector<float> deltas;
    std::vector<std::string> expected;
    const char* finalAnimation;
    float finalTrackTime;
};

// "a" lasts 1 s, "b" 0.5 s; both have an event key at their start.
TEST(AnimationStateQueue, QueuedEntriesTakeOverAtTheirDelay) {
    // In the looping row, 1.5 s have played, so the current loop ends at 2; the updates reach 2.25
    // and leave "b" at 0.25. With a delay of -0.25, "b" starts at 0.75, before "a" can complete,
    // so a.c is absent. At time scale 2, "a" ends after 0.5 s. The long frame of 1.75 s spends 1
    // on "a" and 0.5 on "b", and passes 0.25 on.
    const std::vector<QueueCase> cases = {
        {"no delay waits for the end", "a", false, 1, 0, {{"b", false, 0}}, {0.75f, 0.5f},
         {"", "a.c a.x b.s b.e0"}, "b", 0.25f},
        {"positive delay counts in the previous entry's time", "a", true, 1, 0, {{"b", false, 0.5f}}, {0.25f, 0.5f},
         {"", "a.x b.s b.e0"}, "b", 0.25f},
        {"no delay after a loop waits for that loop's end", "a", true, 1, 1.5f, {{"b", false, 0}}, {0.25f, 0.5f},
         {"", "a.c a.x b.s b.e0"}, "b", 0.25f},
        {"negative delay takes over before the end", "a", false, 1, 0, {{"b", false, -0.25f}}, {0.5f, 0.5f},
         {"", "a.x b.s b.e0"}, "b", 0.25f},
        {"empty track counts the delay from now", nullptr, false, 1, 0, {{"b", false, 0.5f}}, {0.25f, 0.5f},
         {"", "b.s b.e0"}, "b", 0.25f},
        {"previous entry's time scale sets the hand-over time", "a", false, 2, 0, {{"b", false, 0}}, {0.75f},
         {"a.c a.x b.s b.e0"}, "b", 0.25f},
        {"one long frame passes through a short entry", "a", false, 1, 0, {{"b", false, 0}, {"a", true, 0}}, {1.75f},
         {"a.c a.x b.s b.e0 b.c b.x a.s a.e0"}, "a", 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationState state(test::EventRig({{"a", 1, {0}}, {"b", 0.5f, {0}}}));
        if (c.first) {
            state.SetAnimation(0, c.first, c.firstLoop)->timeScale_ = c.firstTimeScale;
            state.Update(c.playBeforeQueueing);
        }
        // Attached after the setup, so the first entry's start is not in the log.
        test::NoticeRecorder log(state);
        for (const auto& q : c.queue) ASSERT_TRUE(state.AddAnimation(0, q.animation, q.loop, q.delay));
        for (std::size_t i = 0; i < c.deltas.size(); ++i) {
            state.Update(c.deltas[i]);
            EXPECT_EQ(log.Take(), c.expected[i]) << "update " << i;
        }
        auto current = state.GetCurrent(0);
        ASSERT_TRUE(current);
        EXPECT_EQ(current->GetAnimation().name, c.finalAnimation);
        EXPECT_FLOAT_EQ(current->trackTime_, c.finalTrackTime);
    }
}

TEST(AnimationStateQueue, SetAnimationReplacesAndDropsTheQueue) {
    AnimationState state(test::EventRig({{"a", 1, {}}, {"b", 1, {}}, {"c", 1, {}}}));
    test::NoticeRecorder log(state);
    state.SetAnimation(0, "a", true);
    state.AddAnimation(0, "b", false, 0);
    state.SetAnimation(0, "c", false);
    // "b" was dropped before it began, so it leaves no notice.
    EXPECT_EQ(log.Take(), "a.s a.x c.s");
    state.Update(3);
    // 3 s is three times the length, yet an animation that does not loop completes once and stays
    // current until it is cleared.
    EXPECT_EQ(log.Take(), "c.c");
    EXPECT_EQ(state.GetCurrent(0)->GetAnimation().name, "c");
    state.ClearTracks();
    EXPECT_EQ(log.Take(), "c.x");
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(AnimationStateQueue, HandlersMayChangeTheTrack) {
    AnimationState state(test::EventRig({{"a", 1, {}}, {"b", 1, {}}}));
    test::NoticeRecorder log(state);
    auto replay = state.onComplete_.Subscribe([&](TrackEntry& e) {
        // Replaces the entry while Update is still reporting on it.
        if (e.GetAnimation().name == "a") state.SetAnimation(0, "b", true);
    });
    state.SetAnimation(0, "a", false);
    state.Update(1.25f);
    EXPECT_EQ(log.Take(), "a.s a.c a.x b.s");
    state.Update(0.5f);
    // "b" began at 0: the 0.25 s left over from the previous update was not passed on to it.
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->trackTime_, 0.5f);
}

TEST(AnimationStateQueue, BadRequestsAreRefused) {
    AnimationState state(test::EventRig({{"a", 1, {}}}));
    Animation foreign;
    EXPECT_EQ(state.SetAnimation(0, "missing", false), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, "a", false), nullptr);
    // Tracks count from 0, so MaxTracks is the first index out of range.
    EXPECT_EQ(state.AddAnimation(AnimationState::MaxTracks, "a", false, 0), nullptr);
    // An animation object that is not part of this state's data is refused, even though it is
    // passed directly.
    EXPECT_EQ(state.SetAnimation(0, foreign, false), nullptr);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    // Updating with no entries and clearing a track that was never used must both do nothing.
    state.Update(1);
    state.ClearTrack(7);
}

}  // namespace
}  // namespace engine::skeleton
