/*
 * Checks when the parts of a tween sequence run, where chained moves start, and how loops and
 * kills reach the parts. The fixture keeps its own clock beside the engine's: Run advances both
 * frame by frame, and callbacks made by Note log a name with the clock's reading. Tests then
 * compare that log, or an object's position, with the timeline they built. Parts are handed to a
 * sequence before it starts running, because later additions do not join it.
 */
#include "support/EngineFixture.h"

#include "engine/tween/Tweens.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::tween;

namespace {

// The event times expected below are multiples of this step, so half a frame is enough tolerance.
constexpr float kFrame = 0.05f;

class TweenSequenceTest : public testsupport::EngineFixture {
protected:
    struct Event {
        std::string name;
        float time;
    };
    // The callback copies the name but reaches events and clock through this, so it reads the time
    // when it fires, not when it was made.
    TweenHandle::Callback Note(std::string name) {
        return [this, name] { events.push_back({name, clock}); };
    }
    TweenHandle Span(const std::string& name, float duration) {
        // The tweened value is ignored; a span serves just to note when it completes.
        return Value(0, 1, duration, [](float) {}).OnComplete(Note(name));
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            // The clock moves first, so a callback fired inside Tick logs the time at the end of
            // that frame. The other order would log everything one frame early.
            clock += kFrame;
            Tick(1, kFrame);
        }
    }
    std::vector<Event> events;
    float clock = 0;
};

TEST_F(TweenSequenceTest, TimelineRunsEveryPartAtItsTime) {
    Sequence()
        .Append(Span("A", 1))           // 0 .. 1
        .Join(Span("B", 0.5f))          // 0 .. 0.5
        .AppendInterval(0.5f)           // 1 .. 1.5
        .AppendCallback(Note("cb@1.5"))
        .Insert(0.25f, Span("C", 0.5f)) // 0.25 .. 0.75
        .InsertCallback(0.1f, Note("cb@0.1"))
        .Append(Span("D", 0.5f).SetDelay(0.2f))  // its delay moves it: 1.7 .. 2.2
        .OnComplete(Note("sequence"));
    Run(3);
    // Listed by firing time, not by the order of the calls above. D and the sequence finish in the
    // same frame, and the part reports first.
    const std::vector<Event> expected = {{"cb@0.1", 0.1f}, {"B", 0.5f},  {"C", 0.75f},       {"A", 1.0f},
                                         {"cb@1.5", 1.5f}, {"D", 2.2f}, {"sequence", 2.2f}};
    // Stops here on a mismatch, since the loop indexes both lists by the expected size.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].name, expected[i].name);
        EXPECT_NEAR(events[i].time, expected[i].time, kFrame / 2) << expected[i].name;
    }
}

TEST_F(TweenSequenceTest, ChainedMovesStartWhereThePreviousEndedInEveryLoopMode) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float at;
        Vector3 expected;
    };
    // One pass lasts 2 s. At 2.5 a restart is 0.5 s into the first move again, while a yoyo has
    // walked back to the 1.5 s mark, halfway through the second move.
    const std::vector<Case> cases = {
        {"first move", 1, LoopType::Restart, 0.5f, {0.5f, 0, 0}},
        {"second move from the first's end", 1, LoopType::Restart, 1.5f, {1, 0.5f, 0}},
        {"finished", 1, LoopType::Restart, 3, {1, 1, 0}},
        {"restart rewinds", 2, LoopType::Restart, 2.5f, {0.5f, 0, 0}},
        {"restart ends at the end", 2, LoopType::Restart, 4, {1, 1, 0}},
        {"yoyo walks back", 2, LoopType::Yoyo, 2.5f, {1, 0.5f, 0}},
        {"yoyo back through the first", 2, LoopType::Yoyo, 3.5f, {0.5f, 0, 0}},
        {"yoyo ends at the start", 2, LoopType::Yoyo, 4.5f, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        auto* t = CreateGameObject(c.name)->transform();
        Sequence()
            .Append(Move(t, {1, 0, 0}, 1).SetEase(Ease::Linear))
            .Append(Move(t, {1, 1, 0}, 1).SetEase(Ease::Linear))
            .SetLoops(c.loops, c.type);
        Tick(static_cast<int>(c.at / 0.25f), 0.25f);
        EXPECT_NEAR(t->position().x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(t->position().y, c.expected.y, 1e-4f) << c.name;
        KillTweensOf(t);
    }
}

TEST_F(TweenSequenceTest, CallbacksRunOncePerPassAndAPartCannotJoinTwice) {
    auto part = Span("part", 0.5f);
    auto s = Sequence().Append(part).AppendCallback(Note("end")).SetLoops(3, LoopType::Restart);
    auto other = Sequence().Append(part);  // already in a sequence: left out
    Run(0.25f);
    s.Append(Span("late", 1));  // a running sequence does not change: the tween runs on its own
    Run(2);
    std::vector<std::string> names;
    for (auto& e : events) names.push_back(e.name);
    // Passes end at 0.5, 1.0 and 1.5 s. The late tween starts at 0.25 and lasts 1 s, so it reports
    // once at 1.25, between the second and third pass.
    EXPECT_EQ(names, (std::vector<std::string>{"part", "end", "part", "end", "late", "part", "end"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(other.IsActive());  // empty: done at once
}

TEST_F(TweenSequenceTest, KillingASequenceKillsItsParts) {
    int partKills = 0;
    auto part = Span("part", 1).OnKill([&] { ++partKills; });
    auto s = Sequence().Append(part);
    Run(0.5f);
    part.Kill();  // parts are driven by their sequence
    EXPECT_TRUE(part.IsActive());
    s.Kill();
    EXPECT_FALSE(part.IsActive());
    EXPECT_EQ(partKills, 1);
    // Runs past the moment the part would have completed, to show that no completion is noted
    // after the kill.
    Run(1);
    EXPECT_TRUE(events.empty());
}

}  // namespace
