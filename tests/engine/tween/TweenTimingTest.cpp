/*
 * Checks a tween's value over time: eases, delays, loops, pausing, completing, killing and time
 * scale. Most tests use Start, whose tween writes into the fixture's value field, and step the
 * engine by quarter seconds, so expected numbers can be listed one per step. Since that field and
 * the counters are shared, the case loops end one tween before they start the next. Completion and
 * kill are counted apart because a finished tween reports both, while a killed one may report just
 * the kill.
 */
#include "support/EngineFixture.h"

#include "engine/tween/Tweens.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace engine;
using namespace engine::tween;

namespace {

// A quarter is exact in binary floating point, so four steps add up to exactly one second.
constexpr float kQuarter = 0.25f;
// Lies outside the 0 to 10 range of the tweens, so it shows that the setter has not been called
// yet.
constexpr float kUnset = -1;

class TweenTimingTest : public testsupport::EngineFixture {
protected:
    // A 0 -> 10 value tween over 1 s, sampled every quarter second.
    TweenHandle Start(Ease ease = Ease::Linear) {
        return Value(0, 10, 1, [this](float v) { value = v; })
            .SetEase(ease)
            .OnComplete([this] { ++completes; })
            .OnKill([this] { ++kills; });
    }
    // Reads the value after each step, so the first entry belongs to 0.25 s and not to the start.
    std::vector<float> Sample(int quarters) {
        std::vector<float> out;
        for (int i = 0; i < quarters; ++i) {
            Tick(1, kQuarter);
            out.push_back(value);
        }
        return out;
    }
    float value = kUnset;
    int completes = 0, kills = 0;
};

// A failed size check returns from this helper and not from the calling test, but it keeps the
// loop from reading past the shorter list.
void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected, const char* name) {
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << name << " sample " << i;
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, which relies on the values between these two being contiguous. An
    // ease added outside that range would not be tested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-5f) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-5f) << e;
    }
}

TEST_F(TweenTimingTest, EasesAtSamplePoints) {
    // InOutSine is (1 - cos(pi * t)) / 2, about 0.146 at a quarter, or 1.46 on the 0 to 10 scale.
    // The curve is symmetric, so the value at three quarters is 10 minus this.
    const float sineQuarter = 10 * (1 - std::cos(3.14159265f / 4)) / 2;
    struct Case {
        const char* name;
        Ease ease;
        std::vector<float> atQuarters;  // t = 0, 0.25, 0.5, 0.75, 1
    };
    const std::vector<Case> cases = {
        {"Linear", Ease::Linear, {0, 2.5f, 5, 7.5f, 10}},
        {"OutQuad", Ease::OutQuad, {0, 4.375f, 7.5f, 9.375f, 10}},
        {"InOutSine", Ease::InOutSine, {0, sineQuarter, 5, 10 - sineQuarter, 10}},
        {"OutBack overshoots", Ease::OutBack, {0, 10 * Evaluate(Ease::OutBack, 0.25f), 10 * Evaluate(Ease::OutBack, 0.5f),
                                               10 * Evaluate(Ease::OutBack, 0.75f), 10}},
    };
    for (const auto& c : cases) {
        value = kUnset;
        Start(c.ease);
        Tick(1, 0);  // the first frame takes the start value
        std::vector<float> samples{value};
        for (float v : Sample(4)) samples.push_back(v);
        ExpectNear(samples, c.atQuarters, c.name);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.75f), 1.0f);
}

TEST_F(TweenTimingTest, DelayAndLoops) {
    struct Case {
        const char* name;
        std::function<void(TweenHandle&)> configure;
        std::vector<float> atQuarters;  // after each quarter second
        int completes;
    };
    // A step that lands on the end of a pass shows where the next one begins: the restart case
    // reads 0 at 1 s, never 10, while yoyo reads 10 there. A step that uses up the delay exactly
    // gives the start value 0. With delay and loops together, the delay is spent once, before the
    // first pass.
    const std::vector<Case> cases = {
        {"delay waits, then starts from the start value", [](TweenHandle& h) { h.SetDelay(0.5f); },
         {kUnset, 0, 2.5f, 5, 7.5f, 10, 10}, 1},
        {"two loops restart", [](TweenHandle& h) { h.SetLoops(2, LoopType::Restart); },
         {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10, 10}, 1},
        {"two loops yoyo", [](TweenHandle& h) { h.SetLoops(2, LoopType::Yoyo); },
         {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 0}, 1},
        {"endless yoyo keeps going", [](TweenHandle& h) { h.SetLoops(-1, LoopType::Yoyo); },
         {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10, 7.5f}, 0},
        {"delay before loops", [](TweenHandle& h) { h.SetDelay(0.25f).SetLoops(2, LoopType::Yoyo); },
         {0, 2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}, 1},
    };
    for (const auto& c : cases) {
        value = kUnset;
        completes = kills = 0;
        auto handle = Start();
        c.configure(handle);
        ExpectNear(Sample(static_cast<int>(c.atQuarters.size())), c.atQuarters, c.name);
        // Completion is reported once for the whole tween, not once per loop, and the endless case
        // never reports it.
        EXPECT_EQ(completes, c.completes) << c.name;
        EXPECT_EQ(kills, c.completes) << c.name;
        EXPECT_EQ(handle.IsActive(), c.completes == 0) << c.name;
        // The endless tween is still running and would go on writing to value during the next
        // case.
        handle.Kill();
    }
}

TEST_F(TweenTimingTest, PauseCompleteAndKill) {
    struct Case {
        const char* name;
        std::function<void(TweenHandle&)> act;  // after half a second
        float valueAfterAct;
        float valueAfterMore;  // half a second later
        bool activeAtEnd;
        int completes;
    };
    const std::vector<Case> cases = {
        {"pause holds, play goes on", [](TweenHandle& h) { h.Pause(); }, 5, 5, true, 0},
        {"complete jumps to the end", [](TweenHandle& h) { h.Complete(); }, 10, 10, false, 1},
        {"kill stops where it is", [](TweenHandle& h) { h.Kill(); }, 5, 5, false, 0},
        {"kill with complete ends first", [](TweenHandle& h) { h.Kill(true); }, 10, 10, false, 1},
    };
    for (const auto& c : cases) {
        completes = kills = 0;
        auto handle = Start();
        Tick(2, kQuarter);
        c.act(handle);
        EXPECT_NEAR(value, c.valueAfterAct, 1e-4f) << c.name;
        Tick(2, kQuarter);
        EXPECT_NEAR(value, c.valueAfterMore, 1e-4f) << c.name;
        EXPECT_EQ(handle.IsActive(), c.activeAtEnd) << c.name;
        EXPECT_EQ(completes, c.completes) << c.name;
        // However a tween ends, by completing or by being killed, OnKill fires exactly once.
        EXPECT_EQ(kills, c.activeAtEnd ? 0 : 1) << c.name;
        handle.Kill();
    }
    // Play resumes a paused tween from where it stood.
    auto paused = Start();
    Tick(2, kQuarter);
    paused.Pause();
    Tick(2, kQuarter);
    paused.Play();
    Tick(1, kQuarter);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    EXPECT_TRUE(paused.IsPlaying());
}

TEST_F(TweenTimingTest, UnscaledTweensRunWhileTimeStandsStill) {
    float scaled = kUnset, unscaled = kUnset;
    Value(0, 10, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Value(0, 10, 1, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    Tick(2, kQuarter);
    // At time scale 0 the scaled tween has taken its start value but does not move on.
    EXPECT_NEAR(scaled, 0, 1e-4f);
    EXPECT_NEAR(unscaled, 5, 1e-4f);
    Time::SetTimeScale(0.5f);
    // Half a second at scale 0.5 gives the scaled tween 0.25 s of progress, so 2.5, while the
    // unscaled one completes its full second.
    Tick(2, kQuarter);
    EXPECT_NEAR(scaled, 2.5f, 1e-4f);
    EXPECT_NEAR(unscaled, 10, 1e-4f);
}

TEST_F(TweenTimingTest, CallbacksMayKillOrStartTweens) {
    // Declared before the tween is made, so that the callback can capture the handle by reference
    // and kill its own tween.
    TweenHandle self;
    int updates = 0;
    self = Value(0, 1, 1, [](float) {}).OnUpdate([&] {
        if (++updates == 2) self.Kill();
    });
    TweenHandle next;
    Value(0, 1, 0.25f, [](float) {}).OnComplete([&] { next = Value(0, 10, 1, [this](float v) { value = v; }); });
    Tick(4, kQuarter);
    // Four frames run within the tween's duration, so a count of 2 shows that the kill inside the
    // callback stopped further updates.
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(self.IsActive());
    EXPECT_TRUE(next.IsActive());
    EXPECT_GT(value, 0);  // started the frame after it was made inside the tween phase
}

}  // namespace
