/*
 * Checks the clock of StateAnimator by ticking fixed steps of 0.25 s and comparing its normalized
 * time, the clip's last pose and the completion events. The fixture records the last two in
 * members that the animator's callbacks write to, so a test that reuses them must reset them
 * first. The string hash that identifies states is tested on its own at the end.
 */
#include "support/EngineFixture.h"

#include "engine/anim/StateAnimator.h"
#include "engine/anim/StringHash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class StateAnimatorTest : public testsupport::EngineFixture {
protected:
    // Three kinds of state: a one-second one with a clip, a looping half-second one and one of
    // zero length. The first added starts by itself.
    StateAnimator* MakeAnimator() {
        auto* a = CreateGameObject("banner")->AddComponent<StateAnimator>();
        a->AddState({"show", 1, false, [this](float p) { progress = p; }});
        a->AddState({"pulse", 0.5f, true, nullptr});
        a->AddState({"flash", 0, false, nullptr});
        completes = a->onStateComplete_.Subscribe([this](const std::string& name) { completed.push_back(name); });
        return a;
    }
    float progress = -1;
    std::vector<std::string> completed;
    Subscription completes;
};

TEST_F(StateAnimatorTest, StartsWithTheFirstStateAndTracksNormalizedTime) {
    struct Case {
        const char* state;
        int frames;
        float normalized, progress;
        std::vector<std::string> completed;
    };
    // Normalized time is elapsed time over length: 3 frames of "pulse" give 0.75 / 0.5 = 1.5, one
    // full loop and so one completion.
    const std::vector<Case> cases = {
        {"show", 2, 0.5f, 0.5f, {}},
        {"show", 4, 1, 1, {"show"}},
        {"show", 6, 1.5f, 1, {"show"}},  // completes once, keeps counting, the clip holds its end
        {"pulse", 3, 1.5f, -1, {"pulse"}},
        {"pulse", 4, 2, -1, {"pulse", "pulse"}},
        {"flash", 1, 1, -1, {"flash"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        StateAnimator* a = MakeAnimator();
        if (std::string(c.state) != "show") a->Play(c.state);
        // Clears what "show" may have recorded before the switch; -1 then means that no clip has
        // posed.
        progress = -1;
        completed.clear();
        Tick(c.frames, 0.25f);
        EXPECT_TRUE(a->IsPlaying(c.state));
        EXPECT_FLOAT_EQ(a->normalizedTime(), c.normalized);
        EXPECT_FLOAT_EQ(progress, c.progress);
        EXPECT_EQ(completed, c.completed);
        app->DestroyImmediate(a->gameObject());
    }
}

TEST_F(StateAnimatorTest, PlayKeepsACurrentStateUnlessGivenATime) {
    StateAnimator* a = MakeAnimator();
    Tick(2, 0.25f);
    a->Play("show");
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
    a->Play(StringToHash("show"), 0.0f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0);
    EXPECT_FLOAT_EQ(progress, 0);  // the clip poses at once
    a->Play("pulse");
    EXPECT_EQ(a->CurrentStateHash(), StringToHash("pulse"));
}

TEST_F(StateAnimatorTest, DisabledOrSlowedChangesTheClock) {
    StateAnimator* a = MakeAnimator();
    Tick(1, 0.25f);
    a->SetEnabled(false);
    Tick(4, 0.25f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
    a->SetEnabled(true);
    a->speed = 2;
    Time::SetTimeScale(0.5f);
    Tick(2, 0.25f);
    // Only enabled frames count: 0.25 from before, nothing while disabled, then 2 * 0.25 * 0.5 * 2
    // = 0.5.
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.75f);
}

TEST_F(StateAnimatorTest, UnknownStateIsLoggedOnceAndIgnored) {
    StateAnimator* a = MakeAnimator();
    Tick();
    a->Play("missing");
    a->Play("missing");
    EXPECT_TRUE(a->IsPlaying("show"));
    EXPECT_EQ(errors.size(), 1u);
}

TEST(StringHash, IsStableAndTellsNamesApart) {
    // The constant is above the largest int, so the cast makes it negative: a negative hash is a
    // valid one.
    EXPECT_EQ(StringToHash(""), static_cast<int>(2166136261u));
    EXPECT_EQ(StringToHash("idle"), StringToHash(std::string("idle")));
    EXPECT_NE(StringToHash("hit_01"), StringToHash("hit_02"));
}

}  // namespace
}  // namespace engine
