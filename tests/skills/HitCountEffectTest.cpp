/*
 * Drives a combo counter through SetHit calls separated by measured waits, and reads the result
 * from its labels, its panel and its animator. Hits no more than two seconds apart raise the count
 * and alternate between the two labels and their animations, odd counts on the first and even on
 * the second. A longer pause drops the count to zero and hides the panel until the next hit.
 */
#include "support/EngineFixture.h"

#include "engine/anim/StateAnimator.h"
#include "engine/render/TextRenderer.h"
#include "skills/HitCountEffect.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class HitCountEffectTest : public testsupport::EngineFixture {
protected:
    struct Counter {
        engine::GameObject* panel;
        HitCountEffect* effect;
        engine::TextRenderer* first;
        engine::TextRenderer* second;
        engine::StateAnimator* animator;
    };

    static engine::TextRenderer* Label(const char* name, engine::Transform* parent) {
        return engine::CreateGameObject(name, parent)->AddComponent<engine::TextRenderer>();
    }

    // Both animation states exist before the effect is added. Adding the effect already hides the
    // panel, before the label and animator fields are filled, so enabling it must not depend on
    // them. They must be set before the first SetHit.
    Counter MakeCounter() {
        Counter c{};
        c.panel = engine::CreateGameObject("ComboPanel");
        engine::GameObject* counter = engine::CreateGameObject("Combo", c.panel->transform());
        c.first = Label("NUMBER_01", counter->transform());
        c.second = Label("NUMBER_02", counter->transform());
        c.animator = counter->AddComponent<engine::StateAnimator>();
        c.animator->AddState({"anim_01", 0.5f, false, {}});
        c.animator->AddState({"anim_02", 0.5f, false, {}});
        c.effect = counter->AddComponent<HitCountEffect>();
        c.effect->NUMBER_01 = c.first;
        c.effect->NUMBER_02 = c.second;
        c.effect->EffectAnimator = c.animator;
        return c;
    }

    // Rounds to whole frames, so 1.9 s is 114 frames and 2.1 s is 126. Plain truncation could lose
    // a frame to float error.
    void Wait(float seconds) { Tick(static_cast<int>(std::nearbyint(seconds * 60))); }
};

TEST_F(HitCountEffectTest, HitsWithinTwoSecondsKeepCounting) {
    struct Case {
        std::vector<float> gaps;  // seconds between hits, after a first hit
        int count;
        std::string first, second;  // labels after the last hit ("" untouched)
        const char* animation;
    };
    const Case cases[] = {
        {{}, 1, "1", "", "anim_01"},
        {{1.9f}, 2, "1", "2", "anim_02"},
        {{2.1f}, 1, "1", "", "anim_01"},
        {{1.0f, 1.9f, 1.9f}, 4, "3", "4", "anim_02"},
        {{1.9f, 2.1f}, 1, "1", "2", "anim_01"},
    };
    // Gaps of 1.0, 1.9 and 1.9 s total 4.8 s and still count to 4, so each hit restarts the two
    // seconds. After 1.9 then 2.1 s the count is back to 1: the first label is rewritten, while
    // the second keeps its old "2".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Counter counter = MakeCounter();
        counter.effect->SetHit();
        for (float gap : c.gaps) {
            Wait(gap);
            counter.effect->SetHit();
        }
        EXPECT_EQ(counter.effect->currentHit(), c.count);
        EXPECT_TRUE(counter.panel->activeSelf());
        EXPECT_EQ(counter.first->text(), c.first);
        EXPECT_EQ(counter.second->text(), c.second);
        EXPECT_FALSE(counter.first->gameObject()->activeSelf()) << "the animation reveals the labels";
        EXPECT_FALSE(counter.second->gameObject()->activeSelf());
        ASSERT_NE(counter.animator->CurrentState(), nullptr);
        EXPECT_EQ(counter.animator->CurrentState()->name, c.animation);
        // Zero means the animation was started afresh by the last hit, even if the same state had
        // played before.
        EXPECT_FLOAT_EQ(counter.animator->normalizedTime(), 0);
    }
}

TEST_F(HitCountEffectTest, ALapsedComboHidesTheCounterAndTheNextHitShowsItAgain) {
    Counter counter = MakeCounter();
    EXPECT_FALSE(counter.panel->activeSelf()) << "the defaults hide it when first enabled";

    counter.effect->SetHit();
    Wait(1.9f);
    EXPECT_TRUE(counter.panel->activeSelf());
    // Brings the pause to 2.1 s, just past the limit.
    Wait(0.2f);
    EXPECT_FALSE(counter.panel->activeSelf());
    EXPECT_EQ(counter.effect->currentHit(), 0);

    counter.effect->SetHit();
    EXPECT_TRUE(counter.panel->activeSelf());
    // One more frame shows that the expired timer of the old combo does not hide the panel again.
    Tick();
    EXPECT_TRUE(counter.panel->activeSelf());
    EXPECT_EQ(counter.effect->currentHit(), 1);
    EXPECT_EQ(counter.first->text(), "1");
}

}  // namespace
