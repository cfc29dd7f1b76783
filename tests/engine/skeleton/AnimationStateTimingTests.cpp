/*
 * Drives an AnimationState by hand over small rigs and checks which notifications an update raises
 * and in what order. NoticeRecorder turns them into text such as "a.e0.5 a.c", which Take returns
 * and empties; other tests subscribe to the state or to a track entry directly. Key times and
 * lengths are round numbers, so the expected text follows from the accumulated track time. A
 * recorder has to be attached before SetAnimation, because the start notification is raised inside
 * that call.
 */
#include "TestSkeletons.h"

#include "engine/skeleton/AnimationState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine::skeleton {
namespace {

struct TimingCase {
    const char* name;
    bool loop;
    std::vector<float> events;  // key times in "a", which lasts 1 s
    float stateTimeScale;
    std::vector<float> deltas;
    std::vector<std::string> expected;  // notifications of each update
};

TEST(AnimationStateTiming, EventsAndCompletionsAtFrameBoundaries) {
    // In the wrap case the track time runs 0.75, 1.25, 1.75, 2.25. The step to 1.25 passes 0.9,
    // the end at 1 and then 0.1 of the next loop, which gives "a.e0.9 a.c a.e0.1"; the step to
    // 1.75 passes no key. A key lying exactly on the new time belongs to that update and must not
    // fire again in the next one.
    const std::vector<TimingCase> cases = {
        {"event on a frame boundary fires once", false, {0.5f}, 1, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
         {"", "a.e0.5", "", "a.c", ""}},
        {"event at the start fires on the first update", false, {0}, 1, {0, 0.25f}, {"a.e0", ""}},
        {"event at the end comes before the completion", false, {1}, 1, {0.5f, 0.5f, 0.5f}, {"", "a.e1 a.c", ""}},
        {"non-loop completes once", false, {}, 1, {0.6f, 0.6f, 0.6f}, {"", "a.c", ""}},
        {"loop wrap fires events of both sides", true, {0.1f, 0.9f}, 1, {0.75f, 0.5f, 0.5f, 0.5f},
         {"a.e0.1", "a.e0.9 a.c a.e0.1", "", "a.e0.9 a.c a.e0.1"}},
        {"loop keys at start and end fire once per loop", true, {0, 1}, 1, {0.5f, 0.5f, 0.5f, 0.5f},
         {"a.e0", "a.e1 a.c a.e0", "", "a.e1 a.c a.e0"}},
        {"complete per loop within one long update", true, {0.5f}, 1, {2.5f}, {"a.e0.5 a.c a.e0.5 a.c a.e0.5"}},
        {"zero delta adds nothing", true, {0.5f}, 1, {0.5f, 0, 0}, {"a.e0.5", "", ""}},
        {"state time scale speeds everything", false, {0.5f}, 2, {0.25f, 0.25f}, {"a.e0.5", "a.c"}},
        {"state time scale zero freezes", true, {0.5f}, 0, {1, 1}, {"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationState state(test::EventRig({{"a", 1, c.events}}));
        test::NoticeRecorder log(state);
        state.timeScale_ = c.stateTimeScale;
        state.SetAnimation(0, "a", c.loop);
        // Taking the start notification here keeps it out of the text expected from the first
        // update.
        EXPECT_EQ(log.Take(), "a.s");
        for (std::size_t i = 0; i < c.deltas.size(); ++i) {
            state.Update(c.deltas[i]);
            EXPECT_EQ(log.Take(), c.expected[i]) << "update " << i;
        }
    }
}

// 1/60 is not exact in binary: the accumulated time must still cross every key exactly once.
TEST(AnimationStateTiming, SixtyFramesASecondCountsEveryLoopOnce) {
    AnimationState state(test::EventRig({{"a", 1, {0, 0.5f}}}));
    int starts = 0, middles = 0, completes = 0;
    // The time in the event is the time of its key, not the moment of the update, so comparing it
    // with 0 exactly tells the two keys apart.
    auto onEvent = state.onEvent_.Subscribe([&](TrackEntry&, const SkeletonEvent& e) { ++(e.time == 0 ? starts : middles); });
    auto onComplete = state.onComplete_.Subscribe([&](TrackEntry&) { ++completes; });
    state.SetAnimation(0, "a", true);
    // 600 frames make about 10 s, and rounding may leave the sum just short of it; one more frame
    // puts it clearly past. The key at 0 is then met at 0, 1, up to 10, which is 11 times, while
    // the key at 0.5 and the loop end are met 10 times.
    for (int frame = 0; frame < 601; ++frame) state.Update(1 / 60.0f);
    EXPECT_EQ(starts, 11);
    EXPECT_EQ(middles, 10);
    EXPECT_EQ(completes, 10);
}

TEST(AnimationStateTiming, EventCarriesKeyValuesAndDefaults) {
    auto data = test::Humanoid();
    AnimationState state(data);
    std::vector<SkeletonEvent> seen;
    auto sub = state.onEvent_.Subscribe([&](TrackEntry&, const SkeletonEvent& e) { seen.push_back(e); });
    state.SetAnimation(0, "punch", false);
    // One step of 0.5 s crosses both "hit" keys of punch, at 0.25 and 0.3. The first states no
    // values and takes 1, 0.5 and "light" from the event's definition; the second overrides the
    // int and the string but still inherits the float.
    state.Update(0.5f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Name(), "hit");
    EXPECT_EQ(seen[0].intValue, 1);
    EXPECT_EQ(seen[0].floatValue, 0.5f);
    EXPECT_EQ(seen[0].stringValue, "light");
    EXPECT_EQ(seen[1].intValue, 2);
    EXPECT_EQ(seen[1].floatValue, 0.5f);
    EXPECT_EQ(seen[1].stringValue, "heavy");
}

TEST(AnimationStateTiming, EntryHearsItsOwnNotificationsBeforeTheState) {
    AnimationState state(test::EventRig({{"a", 1, {0.5f}}, {"b", 1, {}}}));
    std::string order;
    auto onState = state.onComplete_.Subscribe([&](TrackEntry& e) { order += "state:" + e.GetAnimation().name + " "; });
    auto a = state.SetAnimation(0, "a", false);
    auto b = state.SetAnimation(1, "b", false);
    auto onA = a->onComplete_.Subscribe([&](TrackEntry&) { order += "entry:a "; });
    auto onB = b->onComplete_.Subscribe([&](TrackEntry&) { order += "entry:b "; });
    // Both tracks complete in this one update. Track 0 is finished, entry first and state second,
    // before track 1 is begun, so the notifications are not gathered by kind.
    state.Update(1);
    EXPECT_EQ(order, "entry:a state:a entry:b state:b ");
}

TEST(AnimationStateTiming, OddTimesNeitherHangNorRunBackwards) {
    AnimationState state(test::EventRig({{"a", 1, {}}, {"z", 0, {0}}}));
    test::NoticeRecorder log(state);
    auto a = state.SetAnimation(0, "a", true);
    state.Update(0.25f);
    // A negative or non-finite delta must leave the track time alone: a single NAN added to it
    // would stay there for good.
    for (float odd : {-1.0f, NAN, INFINITY}) state.Update(odd);
    EXPECT_FLOAT_EQ(a->trackTime_, 0.25f);

    // A loop too short for the frame reports a bounded number of completions.
    a->animationEnd_ = 1e-6f;
    log.Take();
    // At a length of 1e-6 s this step spans about a million loops, and reporting them one by one
    // would stall the frame.
    state.Update(1);
    std::string tiny = log.Take();
    // Counting the letter works because "a" has no events here and a completion reads "a.c", with
    // a single 'c'.
    EXPECT_LE(std::count(tiny.begin(), tiny.end(), 'c'), 101);

    // A looping animation of zero length has no loop to divide time by. Its key at 0 fires once,
    // and two updates give two completions.
    state.SetAnimation(0, "z", true);
    log.Take();
    state.Update(1);
    state.Update(1);
    EXPECT_EQ(log.Take(), "z.e0 z.c z.c");
}

}  // namespace
}  // namespace engine::skeleton
