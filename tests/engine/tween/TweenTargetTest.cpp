/*
 * Checks how tweens are tied to the object or component they drive. Watch makes a tween linear and
 * counts its completions and kills in the fixture, so a test can tell a tween that finished from
 * one that was stopped. The tests destroy targets, kill tweens by target, or pass no target, and
 * then look at the handle, those counters and the target's values.
 */
#include "support/EngineFixture.h"

#include "engine/core/Colored.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <vector>

using namespace engine;
using namespace engine::tween;

namespace {

// A minimal coloured component for Fade and ColorTo to drive. Its colour is public so that a test
// can also write it directly while a tween is running.
class Tint : public Component, public IColored {
public:
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    Color color = Color::White();
};

class TweenTargetTest : public testsupport::EngineFixture {
protected:
    TweenTargetTest() {
        object = CreateGameObject("target");
        tint = object->AddComponent<Tint>();
    }
    // Replaces the tween's ease and its complete and kill callbacks. The callbacks point at this
    // fixture, and their counters are shared by every watched tween in a test.
    TweenHandle Watch(TweenHandle h) {
        return h.SetEase(Ease::Linear).OnComplete([this] { ++completes; }).OnKill([this] { ++kills; });
    }
    GameObject* object;
    Tint* tint;
    int completes = 0, kills = 0;
};

TEST_F(TweenTargetTest, TweenDiesQuietlyWithItsTarget) {
    struct Case {
        const char* name;
        std::function<TweenHandle(GameObject*, Tint*)> make;
        std::function<void(GameObject*, Tint*)> destroy;
    };
    auto destroyObject = [](GameObject* o, Tint*) { Destroy(o); };
    auto destroyTint = [](GameObject*, Tint* t) { Destroy(t); };
    // A value tween has no target of its own, so SetTarget is what ties it to the object. In the
    // component case the object itself lives on, which shows that a fade follows the component it
    // colours.
    const std::vector<Case> cases = {
        {"move, object destroyed", []([[maybe_unused]] GameObject* o, [[maybe_unused]] Tint* t) { return Move(o->transform(), {5, 0, 0}, 1); }, destroyObject},
        {"paused move, object destroyed", []([[maybe_unused]] GameObject* o, [[maybe_unused]] Tint* t) {
             auto h = Move(o->transform(), {5, 0, 0}, 1);
             h.Pause();
             return h;
         }, destroyObject},
        {"fade, object destroyed", []([[maybe_unused]] GameObject* o, [[maybe_unused]] Tint* t) { return Fade(t, 0, 1); }, destroyObject},
        {"fade, component destroyed", []([[maybe_unused]] GameObject* o, [[maybe_unused]] Tint* t) { return Fade(t, 0, 1); }, destroyTint},
        {"float bound to an object", []([[maybe_unused]] GameObject* o, [[maybe_unused]] Tint* t) {
             return Value(0, 1, 1, [](float) {}).SetTarget(o);
         }, destroyObject},
        {"sequence bound to an object", []([[maybe_unused]] GameObject* o, [[maybe_unused]] Tint* t) {
             return TweenHandle(Sequence().Append(Move(o->transform(), {5, 0, 0}, 1)).SetTarget(o));
         }, destroyObject},
    };
    for (const auto& c : cases) {
        // The previous case destroyed its object or component, so new ones are made before the
        // pointers are used again.
        object = CreateGameObject("target");
        tint = object->AddComponent<Tint>();
        completes = kills = 0;
        auto handle = Watch(c.make(object, tint));
        // Lets the tween get under way first, so that its target disappears in the middle of the
        // motion.
        Tick(10);
        c.destroy(object, tint);
        Tick(120);
        EXPECT_FALSE(handle.IsActive()) << c.name;
        // Losing the target counts as a kill, reported once, and not as a completion.
        EXPECT_EQ(kills, 1) << c.name;
        EXPECT_EQ(completes, 0) << c.name;
    }
}

TEST_F(TweenTargetTest, FadeMovesOnlyAlphaAndColorMovesAll) {
    Watch(Fade(tint, 0, 1));
    Tick(2, 0.25f);
    tint->color.r = 0.25f;  // changed elsewhere meanwhile: a fade keeps it
    Tick(1, 0.25f);
    EXPECT_NEAR(tint->color.a, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(tint->color.r, 0.25f);
    KillTweensOf(tint);
    Watch(ColorTo(tint, Color{0, 0, 1, 1}, 1));
    // Red starts from the 0.25 written above and is halfway to 0 after 0.5 s, giving 0.125. Alpha
    // goes from the 0.25 left by the fade towards 1, giving 0.625.
    Tick(1, 0.25f);
    Tick(1, 0.25f);
    EXPECT_NEAR(tint->color.r, 0.125f, 1e-4f);
    EXPECT_NEAR(tint->color.b, 1, 1e-4f);
    EXPECT_NEAR(tint->color.a, 0.625f, 1e-4f);
}

TEST_F(TweenTargetTest, KillTweensOfEndsOnlyThatTargetsTweens) {
    auto* other = CreateGameObject("other")->transform();
    auto* t = object->transform();
    auto a = Watch(Move(t, {4, 0, 0}, 1));
    auto b = Watch(Scale(t, 2.0f, 1));
    auto c = Move(other, {4, 0, 0}, 1);
    Tick(1, 0.25f);
    EXPECT_EQ(KillTweensOf(t), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    // A plain kill leaves the object where it was: a quarter of the way to 4 is 1.
    EXPECT_NEAR(t->position().x, 1, 1e-4f);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(completes, 0);

    Watch(Move(t, {4, 0, 0}, 1));
    Tick(1, 0.25f);
    // Passing true completes the tween before removing it, so x jumps to 4 and the completion is
    // counted. The result is 1 because the two tweens killed earlier are gone.
    EXPECT_EQ(KillTweensOf(t, true), 1);
    EXPECT_NEAR(t->position().x, 4, 1e-4f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(KillTweensOf(t), 0);
}

TEST_F(TweenTargetTest, MissingTargetGivesAnInactiveHandle) {
    // Setters and Kill can still be chained on the inactive handle, and the whole sequence of
    // calls leaves a single warning.
    auto h = Move(nullptr, {1, 0, 0}, 1).SetEase(Ease::OutBack).OnComplete([] {});
    EXPECT_FALSE(h.IsActive());
    h.Kill();
    Tick();
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
