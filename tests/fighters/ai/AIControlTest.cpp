#include "AIFloor.h"

#include "battle/TutorialManager.h"
#include "engine/core/Random.h"
#include "game/GameData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace aitest {
namespace {

using T = TaskIndex;

class AIControlTest : public AIFloor {};

TEST_F(AIControlTest, TaskIsCarriedOutByDistanceAndKi) {
    struct Case {
        T task;
        float distance;
        float ki;
        std::function<BasicState*(BaseCharacter*)> expected;
    };
    const std::vector<Case> cases = {
        {T::WantToAtk, 20, 50, [](BaseCharacter* f) { return f->atkComboState[0]; }},
        {T::WantToAtk, 40, 50, [](BaseCharacter* f) { return f->moveState; }},
        {T::WantToStrongAtk, 50, 50, [](BaseCharacter* f) { return f->superSkillState; }},
        {T::WantToStrongAtk, 70, 50, [](BaseCharacter* f) { return f->moveState; }},
        {T::WantToCounter, 20, 50, [](BaseCharacter* f) { return f->counterState; }},
        {T::WantToCounter, 40, 50, [](BaseCharacter* f) { return f->moveState; }},
        {T::WantToUltimateMove, 100, 60, [](BaseCharacter* f) { return f->ultimateSkillState; }},
        {T::WantToUltimateMove, 100, 40, [](BaseCharacter* f) { return f->chargeEnergyState; }},
        {T::WantToTransform, 100, 50, [](BaseCharacter* f) { return f->chargeEnergyState; }},
        {T::WantToChargeEnergy, 20, 50, [](BaseCharacter* f) { return f->chargeEnergyState; }},
        {T::WantToNormalMove, 100, 20, [](BaseCharacter* f) { return f->normalSkillState; }},
        {T::WantToNormalMove, 100, 10, [](BaseCharacter* f) { return f->chargeEnergyState; }},
    };
    StartWith(QuietLevel());
    for (const auto& c : cases) {
        npc->ChangeState(npc->idleState);
        PlaceAt(c.distance);
        npc->SetKI(c.ki);
        ActOn(c.task);
        Tick();
        EXPECT_EQ(npc->currentState, c.expected(npc)) << "task " << static_cast<int>(c.task) << " at " << c.distance;
    }
}

TEST_F(AIControlTest, ActionDelayHoldsTheStepAndNewThinking) {
    ConfigAIRecord level = QuietLevel();
    level.action_delay = 0.5f;
    StartWith(level);
    PlaceAt(20);
    ActOn(T::WantToAtk);
    Tick();
    EXPECT_TRUE(Brain().isChangingState);
    EXPECT_EQ(npc->currentState, npc->idleState);
    int frames = TicksUntil(npc, npc->atkComboState[0], 60);
    EXPECT_NEAR(frames, 30, 2);
    EXPECT_FALSE(Brain().isChangingState);
}

TEST_F(AIControlTest, ThinkDelayRunsBetweenPickingAndActing) {
    StartWith(QuietLevel());
    for (float thinkDelay : {0.0f, 1.0f}) {
        for (unsigned seed : {3u, 11u}) {
            ConfigAIRecord level = QuietLevel();
            level.think_delay = thinkDelay;
            level.melee_rate = level.atk_combo_rate = 100;
            Brain().SetLevel(level);
            Brain().CompleteTask();
            Brain().mDelayThink = -1;
            npc->ChangeState(npc->idleState);
            PlaceAt(20);
            engine::Random::InitState(seed);
            Tick();
            EXPECT_EQ(Brain().currentTask, T::WantToAtk);
            EXPECT_EQ(npc->currentState, npc->idleState);
            float delay = Brain().mDelayThink;
            EXPECT_GE(delay, 0.3f * thinkDelay);
            EXPECT_LE(delay, thinkDelay);
            int frames = TicksUntil(npc, npc->atkComboState[0], 90);
            ASSERT_GT(frames, 0);
            // Acts on the first frame the delay has run out.
            EXPECT_NEAR(static_cast<float>(frames) * kFrameStep, delay + kFrameStep, kFrameStep * 1.01f) << seed;
        }
    }
}

}  // namespace
}  // namespace aitest
