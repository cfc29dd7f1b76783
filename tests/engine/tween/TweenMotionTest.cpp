/*
 * Checks where transform tweens put an object while they run, not merely where they end. The tests
 * start linear tweens on fresh objects, advance the engine with Tick in fixed steps, and compare
 * the transform with positions worked out from the elapsed share of the duration. The shake test
 * cannot predict its positions, so it checks bounds, repeatability and the return to the start
 * instead.
 */
#include "support/EngineFixture.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <vector>

using namespace engine;
using namespace engine::tween;

namespace {

class TweenMotionTest : public testsupport::EngineFixture {};

TEST_F(TweenMotionTest, TransformTweensFollowTheirCurves) {
    struct Sample {
        float at;
        Vector3 position;
    };
    struct Case {
        const char* name;
        std::function<void(Transform*)> start;  // from (0, 0, 0), 1 s, linear
        std::vector<Sample> samples;
    };
    // Two jumps in 1 s take 0.5 s each, so the height peaks at 0.25 and 0.75 and is 0 at 0.5. The
    // linear path is 1 + 3 = 4 long: a quarter of the time reaches the first corner, and half of
    // it lies 1 further up.
    const std::vector<Case> cases = {
        {"move", [](Transform* t) { Move(t, {4, 2, 1}, 1).SetEase(Ease::Linear); },
         {{0.5f, {2, 1, 0.5f}}, {1, {4, 2, 1}}}},
        {"jump twice", [](Transform* t) { Jump(t, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear); },
         {{0.25f, {1, 2, 0}}, {0.5f, {2, 0, 0}}, {0.75f, {3, 2, 0}}, {1, {4, 0, 0}}}},
        {"linear path at an even speed", [](Transform* t) { Path(t, {{1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear); },
         {{0.25f, {1, 0, 0}}, {0.5f, {1, 1, 0}}, {1, {1, 3, 0}}}},
        {"smooth path through its points", [](Transform* t) {
             Path(t, {{1, 1, 0}, {2, 0, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
         },
         {{0.5f, {1, 1, 0}}, {1, {2, 0, 0}}}},
    };
    for (const auto& c : cases) {
        auto* t = CreateGameObject(c.name)->transform();
        c.start(t);
        float now = 0;
        for (const auto& s : c.samples) {
            // Samples must be in rising order and on multiples of 0.25 s. Adding 0.5 rounds the
            // step count instead of cutting it off: from 0.5 to 0.75 gives 1.5, hence one tick.
            Tick(static_cast<int>((s.at - now) / 0.25f + 0.5f), 0.25f);
            now = s.at;
            EXPECT_NEAR(t->position().x, s.position.x, 0.02f) << c.name << " at " << s.at;
            EXPECT_NEAR(t->position().y, s.position.y, 0.02f) << c.name << " at " << s.at;
            EXPECT_NEAR(t->position().z, s.position.z, 0.02f) << c.name << " at " << s.at;
        }
    }
}

TEST_F(TweenMotionTest, ScaleAndRotate) {
    auto* t = CreateGameObject("t")->transform();
    Scale(t, 3.0f, 1).SetEase(Ease::Linear);
    Rotate(t, 90, 1).SetEase(Ease::Linear);
    // Half of the second has passed: scale is midway from 1 to 3, and rotation midway from 0 to
    // 90.
    Tick(2, 0.25f);
    EXPECT_NEAR(t->localScale().x, 2, 1e-4f);
    EXPECT_NEAR(t->localScale().z, 2, 1e-4f);
    EXPECT_NEAR(t->rotation(), 45, 1e-3f);
}

TEST_F(TweenMotionTest, ShakeStaysWithinStrengthRepeatsWithTheSeedAndReturns) {
    auto run = [this](Transform* t) {
        // Seeding again before each run makes both shakes draw the same random numbers. The runs
        // follow one another, so their draws cannot mix.
        Random::InitState(7);
        t->SetLocalPosition({10, 5, 3});
        ShakeSettings s;
        s.strength = {2, 1};
        s.vibrato = 20;
        ShakePosition(t, 1, s).SetEase(Ease::Linear);
        std::vector<Vector3> path;
        for (int i = 0; i < 30; ++i) {
            Tick(1, 1.0f / 30);
            path.push_back(t->localPosition());
        }
        return path;
    };
    auto* a = CreateGameObject("a")->transform();
    auto* b = CreateGameObject("b")->transform();
    auto first = run(a);
    auto second = run(b);
    EXPECT_EQ(first, second);
    // Without this flag, a shake that never moved the object would pass every bounds check.
    bool moved = false;
    for (auto& p : first) {
        EXPECT_LE(std::abs(p.x - 10), 2.0f + 1e-4f);
        EXPECT_LE(std::abs(p.y - 5), 1.0f + 1e-4f);
        EXPECT_FLOAT_EQ(p.z, 3);
        moved = moved || std::abs(p.x - 10) > 0.1f;
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(first.back().x, 10, 1e-4f);
    EXPECT_NEAR(first.back().y, 5, 1e-4f);
}

}  // namespace
