/*
 * Drives the computer fighter's brain on the test floor and checks the state, task and timing that
 * come out. Most tests start the floor with a level, place the fighters, force a task with ActOn
 * or a state with ChangeState, then tick until the wanted state shows up. The tests go from
 * carrying out a task and its delays, through the conditions that keep the brain still, to combo
 * steps and the way each action ends. Table tests share one floor, so every case has to clear what
 * the last one left behind.
 */
#include "AIFloor.h"

#include "battle/TutorialManager.h"
#include "engine/core/Random.h"
#include "game/GameData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace aitest {
namespace {

using T = TaskIndex;

class AIControlTest : public AIFloor {
protected:
    // An attack in range, held back by a half-second action delay.
    void StartDelayedAttack() {
        // The level is copied and changed before StartWith because the brain gets it there;
        // distance 20 lies inside the melee range of 30, so only the delay stands between the task
        // and the attack.
        ConfigAIRecord level = QuietLevel();
        level.action_delay = 0.5f;
        StartWith(level);
        PlaceAt(20);
        ActOn(T::WantToAtk);
        Tick();
    }
};

TEST_F(AIControlTest, TaskIsCarriedOutByDistanceAndKi) {
    struct Case {
        T task;
        float distance;
        float ki;
        std::function<BasicState*(BaseCharacter*)> expected;
    };
    // The distances sit on both sides of the level's ranges: 20 and 40 around melee 30, 50 and 70
    // around strong 60. An attack out of range turns into walking. The KI pairs 60/40 and 20/10 do
    // the same for the skills, where too little KI turns into charging.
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
        // The last case left the fighter attacking, walking or charging, and a task is only picked
        // up by the idle check, so idle comes first.
        npc->ChangeState(npc->idleState);
        PlaceAt(c.distance);
        npc->SetKI(c.ki);
        ActOn(c.task);
        Tick();
        EXPECT_EQ(npc->currentState, c.expected(npc)) << "task " << static_cast<int>(c.task) << " at " << c.distance;
    }
}

TEST_F(AIControlTest, ActionDelayHoldsTheStepAndNewThinking) {
    StartDelayedAttack();
    // The flag marks a step that is decided but still waiting, while the fighter stays in idle.
    EXPECT_TRUE(Brain().isChangingState);
    EXPECT_EQ(npc->currentState, npc->idleState);
    int frames = TicksUntil(npc, npc->atkComboState[0], 60);
    // Half a second at 60 frames per second is 30 frames; two frames of slack cover rounding.
    EXPECT_NEAR(frames, 30, 2);
    EXPECT_FALSE(Brain().isChangingState);
}

// The step that was waiting out its action delay must not end the stun of a hit taken meanwhile.
TEST_F(AIControlTest, AHitCancelsTheDelayedStepSoTheStunLastsItsLength) {
    StartDelayedAttack();
    ASSERT_TRUE(Brain().isChangingState);

    // A copy, so the longer stun does not leak into the fighter's own hit data. At 1.5 s it
    // outlasts the 0.5 s action delay by far, so a delayed step that survived the hit would cut
    // the stun short by about a second.
    HitData hit = *player->GetHitData(HitDataIndexName::ATK_COMBO_1);
    hit.stunTime = 1.5f;
    // Calling OnGetHit directly means no attack has to connect first.
    npc->OnGetHit(hit, Position(npc));
    ASSERT_EQ(npc->currentState, npc->hitNormalState);
    EXPECT_FALSE(Brain().isChangingState);
    int frames = 0;
    // The stun should last about 90 frames; the cap of 200 only keeps a stun that does not end
    // from hanging the test.
    while (npc->currentState == npc->hitNormalState && frames < 200) {
        Tick();
        ++frames;
    }
    EXPECT_NEAR(static_cast<float>(frames) * kFrameStep, hit.stunTime, 2 * kFrameStep);
    EXPECT_NE(npc->currentState, npc->atkComboState[0]);
}

TEST_F(AIControlTest, ThinkDelayRunsBetweenPickingAndActing) {
    StartWith(QuietLevel());
    for (float thinkDelay : {0.0f, 1.0f}) {
        for (unsigned seed : {3u, 11u}) {
            ConfigAIRecord level = QuietLevel();
            level.think_delay = thinkDelay;
            // With both rates at 100 the brain is certain to pick the combo attack by itself, so
            // ActOn is not needed and the delay it draws is the real one.
            level.melee_rate = level.atk_combo_rate = 100;
            Reset(level);
            PlaceAt(20);
            // Seeding after Reset and just before the tick makes the drawn delay repeatable for
            // each seed.
            engine::Random::InitState(seed);
            // One frame is enough to pick the task but not to act on it, even with a think delay
            // of 0.
            Tick();
            EXPECT_EQ(Brain().currentTask, T::WantToAtk);
            EXPECT_EQ(npc->currentState, npc->idleState);
            float delay = Brain().mDelayThink;
            // The delay is drawn between 30 and 100 percent of think_delay: 0.3 to 1 s for the
            // level value 1, and exactly 0 for the value 0.
            EXPECT_GE(delay, 0.3f * thinkDelay);
            EXPECT_LE(delay, thinkDelay);
            // The longest delay, 1 s, takes about 61 frames, so 90 leaves room and -1 means the
            // attack did not come.
            int frames = TicksUntil(npc, npc->atkComboState[0], 90);
            ASSERT_GT(frames, 0);
            // Acts on the first frame the delay has run out.
            EXPECT_NEAR(static_cast<float>(frames) * kFrameStep, delay + kFrameStep, kFrameStep * 1.01f) << seed;
        }
    }
}

}  // namespace
}  // namespace aitest

namespace aitest {
namespace {

using T = TaskIndex;

// A level that would always attack at once.
ConfigAIRecord Eager() {
    ConfigAIRecord r = AIFloor::QuietLevel();
    // Melee, combo, charge and transform rolls all succeed, so a fighter that stays idle cannot be
    // put down to an unlucky roll.
    r.melee_rate = r.atk_combo_rate = r.charge_rate = r.transorm_rate = 100;
    return r;
}

class AIControlStillTest : public AIFloor {};

TEST_F(AIControlStillTest, TrainingAndTutorialKeepTheComputerIdle) {
    StartWith(Eager());
    // Each pass turns on one of the two conditions and leaves the other off, which shows that
    // either is enough alone.
    for (bool training : {true, false}) {
        Reset(Eager());
        PlaceAt(20);
        GameData::I().SetCurrentGameMode(training ? GameMode::TRAINING : GameMode::VERSUS);
        TutorialManager::OnTutorial = !training;
        // The task is due at once and in range, so nothing but the mode or the tutorial flag holds
        // it back.
        ActOn(T::WantToAtk);
        EXPECT_FLOAT_EQ(SecondsIn(npc, npc->idleState, 3), 3) << (training ? "training" : "tutorial");
        GameData::I().SetCurrentGameMode(GameMode::VERSUS);
        TutorialManager::OnTutorial = false;
        // The same task, still waiting after three seconds, is carried out on the very next frame
        // once the hold is lifted: holding the brain does not drop its task.
        EXPECT_EQ(TicksUntil(npc, npc->atkComboState[0], 2), 1);
        npc->ChangeState(npc->idleState);
    }
}

TEST_F(AIControlStillTest, OpponentsDeathSeenFromIdleIsAWin) {
    StartWith(Eager());
    // A due attack is pending on purpose, so the win has to come before the task.
    ActOn(T::WantToAtk);
    // Only the flag is set, with no killing hit, so the brain has to notice the death by looking
    // at its opponent.
    player->_isDead = true;
    Tick();
    EXPECT_EQ(npc->currentState, npc->winState);
}

TEST_F(AIControlStillTest, BrainWithoutALevelNeverThinks) {
    // Start instead of StartWith leaves the brain without a level; the task and the distance would
    // otherwise lead to an attack at once.
    Start();
    ActOn(T::WantToAtk);
    PlaceAt(20);
    EXPECT_FALSE(Brain().HasLevel());
    EXPECT_FLOAT_EQ(SecondsIn(npc, npc->idleState, 1), 1);
}

class AIComboTest : public AIFloor {};

// Calls AtkComboThinking directly with a made-up outcome for one combo step, then checks its
// return value, the task left over and when the next step starts. The rates are 0 or 100, so each
// roll is certain.
TEST_F(AIComboTest, StepOutcomeDecidesTheNextStep) {
    struct Case {
        std::string name;
        int comboIndex;
        bool hit, blocked;
        int counterBlockRate, stopRate;
        bool returns;
        T taskAfter;
        int nextStep;       // -1: idle at once
        float delay;        // seconds before the next step
    };
    // A hit goes on at once, a block after 0.05 s and a miss after 0.1 s. With counter_block_rate
    // at 100 a block switches to the strong attack task, and with stop_atk_rate at 100 a miss
    // drops the task. Index 3 is the last step, so it returns false and clears the task.
    const std::vector<Case> cases = {
        {"hit chains at once", 0, true, false, 0, 0, true, T::WantToAtk, 1, 0},
        {"third hit chains the fourth", 2, true, false, 0, 0, true, T::WantToAtk, 3, 0},
        {"blocked turns to a super move", 1, false, true, 100, 0, true, T::WantToStrongAtk, -1, 0},
        {"blocked goes on a little later", 1, false, true, 0, 0, true, T::WantToAtk, 2, 0.05f},
        {"missed stops", 0, false, false, 0, 100, true, T::None, -1, 0},
        {"missed goes on later", 0, false, false, 0, 0, true, T::WantToAtk, 1, 0.1f},
        {"the fourth step ends the task", 3, true, false, 0, 0, false, T::None, -1, 0},
    };
    StartWith(QuietLevel());
    for (const auto& c : cases) {
        ConfigAIRecord level = QuietLevel();
        level.counter_block_rate = c.counterBlockRate;
        level.stop_atk_rate = c.stopRate;
        Reset(level);
        // The fighter has to stand in the step being judged, with the attack task set, since the
        // call changes both.
        npc->ChangeState(npc->atkComboState[static_cast<std::size_t>(c.comboIndex)]);
        Brain().currentTask = T::WantToAtk;
        EXPECT_EQ(Brain().AtkComboThinking(c.comboIndex, c.hit, c.blocked), c.returns) << c.name;
        EXPECT_EQ(Brain().currentTask, c.taskAfter) << c.name;
        if (c.nextStep < 0) {
            // Where the call returns false, it does not have to move the fighter to idle itself,
            // so the state is checked only for true.
            if (c.returns) {
                EXPECT_EQ(npc->currentState, npc->idleState) << c.name;
            }
            continue;
        }
        BasicState* next = npc->atkComboState[static_cast<std::size_t>(c.nextStep)];
        // Without a delay the next step must already be entered when the call returns; no frame is
        // ticked in between.
        if (c.delay == 0) {
            EXPECT_EQ(npc->currentState, next) << c.name;
            continue;
        }
        EXPECT_TRUE(Brain().isChangingState) << c.name;
        // Asking again while a change is pending must return false and must not disturb that
        // change, which the ticks below still wait for.
        EXPECT_FALSE(Brain().AtkComboThinking(c.comboIndex, false, false)) << c.name << ": a pending change ends the combo";
        int frames = TicksUntil(npc, next, 30);
        EXPECT_NEAR(static_cast<float>(frames) * kFrameStep, c.delay, 2 * kFrameStep) << c.name;
    }
}

TEST_F(AIComboTest, FullComboEndsInIdleAndThinksAnew) {
    StartWith(QuietLevel());
    PlaceAt(20);
    ActOn(T::WantToAtk);
    ASSERT_GT(TicksUntil(npc, npc->atkComboState[0], 2), 0);
    // With a stop rate of 0 the combo goes on after a hit and after a miss, so the fourth step is
    // sure to come.
    ASSERT_GT(TicksUntil(npc, npc->atkComboState[3], 600), 0) << "all four steps";
    ASSERT_GT(TicksUntil(npc, npc->idleState, 300), 0);
    EXPECT_EQ(Brain().currentTask, T::None);
    EXPECT_LT(HP(player), 1000);
}

class AIStateChecksTest : public AIFloor {};

// Enters the walking state by hand, past the idle check, so that only the walking state's own
// range check can end the walk.
TEST_F(AIStateChecksTest, WalkingStopsInRangeForItsTask) {
    struct Case {
        T task;
        float distance;
        std::function<BasicState*(BaseCharacter*)> expected;
    };
    // All cases start at 100, outside both ranges, so each has to walk first. Without a task the
    // fighter still walks up to melee range and then rests.
    const std::vector<Case> cases = {
        {T::WantToAtk, 100, [](BaseCharacter* f) { return f->atkComboState[0]; }},
        {T::WantToCounter, 100, [](BaseCharacter* f) { return f->counterState; }},
        {T::WantToStrongAtk, 100, [](BaseCharacter* f) { return f->superSkillState; }},
        {T::None, 100, [](BaseCharacter* f) { return f->idleState; }},
    };
    StartWith(QuietLevel());
    for (const auto& c : cases) {
        Reset(QuietLevel());
        PlaceAt(c.distance);
        Brain().currentTask = c.task;
        npc->ChangeState(npc->moveState);
        float startX = Position(npc).x;
        BasicState* target = c.expected(npc);
        ASSERT_GT(TicksUntil(npc, target, 600), 0) << static_cast<int>(c.task);
        // The player stands at x 0 and the computer to the right, so walking closer lowers x.
        EXPECT_LT(Position(npc).x, startX) << "walked toward the opponent";
        // A strong attack may start from anywhere under 60; the others have to come under 30.
        EXPECT_LT(Brain().GetOpDistance(), c.task == T::WantToStrongAtk ? kStrong : kMelee);
    }
}

TEST_F(AIStateChecksTest, ChargingEndsFullOrBreaksOffNearTheOpponent) {
    struct Case {
        std::string name;
        float distance;
        float ki;
        int meleeRate;
        T taskAfter;
        bool breaksOff;
    };
    // The second row breaks off; the third changes only the distance and the fourth only the melee
    // rate, so each condition is shown to be needed.
    const std::vector<Case> cases = {
        {"fills up and stops", 100, 95, 100, T::None, true},
        {"near breaks off to fight", 20, 10, 100, T::WantToAtk, true},
        {"far keeps charging", 100, 10, 100, T::WantToChargeEnergy, false},
        {"near without the melee chance keeps charging", 20, 10, 0, T::WantToChargeEnergy, false},
    };
    StartWith(QuietLevel());
    for (const auto& c : cases) {
        ConfigAIRecord level = QuietLevel();
        level.melee_rate = c.meleeRate;
        // Fixes which melee task is chosen, so the second row can expect WantToAtk.
        level.atk_combo_rate = 100;
        Reset(level);
        PlaceAt(c.distance);
        npc->SetKI(c.ki);
        Brain().currentTask = T::WantToChargeEnergy;
        npc->ChangeState(npc->chargeEnergyState);
        // Two seconds fill the last 5 KI of the first row but not the 90 missing in the others, so
        // leaving early there can only mean breaking off.
        bool left = TicksUntil(npc, npc->idleState, 120) > 0;
        EXPECT_EQ(left, c.breaksOff) << c.name;
        EXPECT_EQ(Brain().currentTask, c.taskAfter) << c.name;
    }
}

TEST_F(AIStateChecksTest, EndsOfActionsEndOrCompleteTheTask) {
    struct Case {
        std::string name;
        std::function<BasicState*(BaseCharacter*)> state;
        float ki;
        int maxFrames;
    };
    // A normal skill costs 15 KI, so starting with 15 pays for one throw and leaves nothing for a
    // repeat.
    const std::vector<Case> cases = {
        {"counter not launched", [](BaseCharacter* f) { return f->counterState; }, 50, 60},
        {"super move past its end", [](BaseCharacter* f) { return f->superSkillState; }, 50, 90},
        {"normal skill without KI to repeat", [](BaseCharacter* f) { return f->normalSkillState; }, 15, 90},
        {"ultimate move", [](BaseCharacter* f) { return f->ultimateSkillState; }, 50, 300},
    };
    StartWith(QuietLevel());
    for (const auto& c : cases) {
        Reset(QuietLevel());
        PlaceAt(100);
        npc->SetKI(c.ki);
        // The task starts as something other than None, so finding None at the end proves that the
        // action cleared it.
        Brain().currentTask = T::WantToAtk;
        npc->ChangeState(c.state(npc));
        // Makes sure the state was really entered; a fighter that had stayed in idle would pass
        // the wait below without doing anything.
        ASSERT_EQ(npc->currentState, c.state(npc)) << c.name;
        EXPECT_GT(TicksUntil(npc, npc->idleState, c.maxFrames), 0) << c.name;
        EXPECT_EQ(Brain().currentTask, T::None) << c.name;
    }
}

TEST_F(AIStateChecksTest, NormalSkillRepeatsWithTheOtherHandWhileKiLasts) {
    StartWith(QuietLevel());
    // The turn of the hands carries over from one seed to the next, so repeats are counted over
    // all seeds. After three repeats under the first seed, the next one is the fourth, which is
    // even and uses the second animation.
    int totalRepeats = 0;
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        Reset(QuietLevel());
        PlaceAt(100);
        engine::Random::InitState(seed);
        npc->SetKI(100);
        Brain().currentTask = T::WantToNormalMove;
        npc->ChangeState(npc->normalSkillState);
        int repeats = 0;
        // Read after the state is entered, so the price of the first throw is already paid and
        // does not count as a repeat.
        float lastKi = KI(npc);
        for (int i = 0; i < 60 * 20 && npc->currentState == npc->normalSkillState; ++i) {
            Tick();
            // A repeat shows as a drop of 15 KI; the margin of 1 keeps small changes from
            // counting.
            if (KI(npc) < lastKi - 1) {
                ++repeats;
                // The hands take turns, the left first.
                EXPECT_EQ(Playing(npc), (totalRepeats + repeats) % 2 ? "basic_attack_throw_01" : "basic_attack_throw_02") << seed;
            }
            lastKi = KI(npc);
        }
        EXPECT_EQ(npc->currentState, npc->idleState) << seed;
        EXPECT_EQ(Brain().currentTask, T::None) << seed;
        // The first throw leaves 85 of 100 and each repeat takes 15 more, so two repeats end at
        // 55.
        EXPECT_FLOAT_EQ(KI(npc), 85 - 15.0f * static_cast<float>(repeats)) << seed;
        totalRepeats += repeats;
    }
    // Without a single repeat the checks inside the loop would not have run at all.
    EXPECT_GT(totalRepeats, 0);
}

TEST_F(AIStateChecksTest, LaunchedCounterFollowsUpNearOrEnds) {
    StartWith(QuietLevel());
    // 20 is inside melee range and leads on to an attack; 60 is outside and ends the task.
    for (auto [distance, taskAfter] : {std::pair{20.0f, T::WantToAtk}, std::pair{60.0f, T::None}}) {
        Reset(QuietLevel());
        PlaceAt(distance);
        Brain().currentTask = T::WantToCounter;
        npc->ChangeState(npc->counterState);
        npc->counterState->ReloadState(nullptr);  // the answer to a counterable hit starts
        int frames = TicksUntil(npc, npc->idleState, 60);
        // Both distances take the same 0.45 s, about 27 frames, because the range only decides the
        // task that follows.
        EXPECT_NEAR(static_cast<float>(frames) * kFrameStep, 0.45f, 2 * kFrameStep) << distance;
        EXPECT_EQ(Brain().currentTask, taskAfter) << distance;
    }
}

TEST_F(AIStateChecksTest, StunOverEndsTheTask) {
    StartWith(QuietLevel());
    PlaceAt(40);
    Brain().currentTask = T::WantToAtk;
    HitData hit = *player->GetHitData(HitDataIndexName::ATK_COMBO_1);
    npc->OnGetHit(hit, Position(npc));
    ASSERT_EQ(npc->currentState, npc->hitNormalState);
    int frames = TicksUntil(npc, npc->idleState, 60);
    // The hit data is unchanged here, so the stun has to last exactly what the player's first
    // combo hit asks for, give or take two frames.
    EXPECT_NEAR(static_cast<float>(frames) * kFrameStep, hit.stunTime, 2 * kFrameStep);
    EXPECT_EQ(Brain().currentTask, T::None);
}

}  // namespace
}  // namespace aitest
