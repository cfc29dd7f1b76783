/*
 * Checks the attack combo: when a further press leads to the next step, what a reported attack
 * result changes, when a step moves the fighter and how the fourth step can end. The tests press
 * buttons through the fixture, or put the fighter straight into a step, and then measure how long
 * the step lasts and which state follows. Cases share one fighter, so they return it to idle and,
 * where it matters, set its KI first.
 */
#include "StateFixture.h"

#include "fighters/BattleInformation.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/states/CharacterAtkComboState.h"
#include "fighters/states/CharacterBlockState.h"
#include "fighters/states/CharacterChargeEnergyState.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/CharacterNormalSkillState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace statetest {
namespace {

// The test level's steps: change time 0.16, end time 0.44; the rig's first attack plays 0.36 s.
class AtkComboTest : public StateTest {
protected:
    void SetUp() override { Start(); }
    // The index counts from zero, so Step(0) is the first attack and Step(3) the fourth.
    CharacterAtkComboState* Step(int index) const { return player->atkComboState[static_cast<std::size_t>(index)]; }
    void EnterFirstStep() {
        Tap("ATK");
        // A failed ASSERT leaves just this helper; the calling test runs on, so its later failures
        // may stem from this one.
        ASSERT_GE(SecondsUntil(player, Step(0), 0.1f), 0);
    }
};

TEST_F(AtkComboTest, NextStepCountsFromTheChangeTimeAndStartsWhenTheAnimationHasPlayedThrough) {
    struct Case {
        float pressAt;
        bool chains;
        float leavesFrom, leavesBy;  // when step 1 ends
    };
    const std::vector<Case> cases = {
        {0.10f, false, 0.43f, 0.48f},  // too early: ignored, the step ends at its end time
        {0.20f, true, 0.35f, 0.40f},   // queued: carried out once the animation is through, before the end time
        {0.40f, true, 0.40f, 0.45f},   // the animation is already through: at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressAt);
        // A case that chained leaves the fighter in the second step, so each case starts again
        // from idle.
        player->ChangeState(player->idleState);
        EnterFirstStep();
        // Waits one step less than pressAt, so that the press takes effect at about that time; the
        // same shortened wait is added back to get the whole stay.
        Seconds(c.pressAt - kStep);
        Tap("ATK");
        float stayed = c.pressAt - kStep + SecondsIn(player, Step(0), 1);
        EXPECT_GE(stayed, c.leavesFrom);
        EXPECT_LE(stayed, c.leavesBy);
        // The cast gives both branches of the conditional one type, since the state classes
        // differ.
        EXPECT_TRUE(In(player, c.chains ? static_cast<BasicState*>(Step(1)) : player->idleState));
        if (c.chains) {
            EXPECT_EQ(Playing(player), "basic_attack_02");
        }
    }
}

TEST_F(AtkComboTest, OnlyTheAttackResultCountsAndALandedStepGivesKi) {
    AtkReloadParam landed(true, false), blocked(false, true);
    SuperSkillReloadParam report(true, false, false);
    struct Case {
        std::string name;
        const ReloadStateParam* param;
        bool fullPool;
        bool stillChains;  // the step queued before the reload still starts
        float kiGain;
    };
    // An attack result, landed or blocked, drops the queued step; other reports and a null
    // parameter leave it alone. A landed step adds 5 KI, 50 to 55, but a full pool gains nothing.
    const std::vector<Case> cases = {
        {"landed", &landed, false, false, 5},
        {"landed with a full pool", &landed, true, false, 0},
        {"blocked", &blocked, false, false, 0},
        {"a special move's report", &report, false, true, 0},
        {"no parameter", nullptr, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->ChangeState(player->idleState);
        playerInfo->TotalKI = c.fullPool ? playerInfo->TotalMaxKi : 50;
        float before = playerInfo->TotalKI;
        EnterFirstStep();
        // The press at 0.2 s falls after the change time of 0.16 s and before the animation ends
        // at 0.36 s, so the next step is queued but not yet started when the reload comes.
        Seconds(0.2f);
        Tap("ATK");
        Tick();
        player->currentState->ReloadState(c.param);
        SecondsIn(player, Step(0), 1);
        EXPECT_TRUE(In(player, c.stillChains ? static_cast<BasicState*>(Step(1)) : player->idleState));
        EXPECT_FLOAT_EQ(playerInfo->TotalKI - before, c.kiGain);
    }
}

TEST_F(AtkComboTest, AStepLungesOnlyFromTheGround) {
    // On the ground: forward toward the opponent.
    float x0 = Position(player).x;
    EnterFirstStep();
    Seconds(0.2f);
    EXPECT_GT(Position(player).x - x0, 3);

    // Rising from a straight jump: no lunge.
    SecondsIn(player, Step(0), 1);
    Stick({0, 1});
    Seconds(0.1f);
    ReleaseStick();
    Tick();
    ASSERT_FALSE(player->physicHandler->IsGrounded());
    float x1 = Position(player).x;
    EnterFirstStep();
    Seconds(0.1f);
    // The jump went straight up, so any sideways movement here could come from the lunge alone.
    EXPECT_NEAR(Position(player).x, x1, 1e-3);
}

TEST_F(AtkComboTest, TheFourthStepEndsInBlockChargeOrThrowButNotAFifthStep) {
    struct Row {
        std::string input;
        bool hold;
        float ki;
        BasicState* next;
    };
    const std::vector<Row> rows = {
        {"BLOCK", true, 50, player->blockState},
        {"CHARGE", true, 50, player->chargeEnergyState},
        {"KI", false, 50, player->normalSkillState},
        {"KI", false, 5, player->idleState},  // too little KI for the throw
        {"ATK", false, 50, player->idleState},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.input + " at " + std::to_string(r.ki));
        player->ChangeState(player->idleState);
        playerInfo->TotalKI = r.ki;
        // Enters the fourth step directly instead of chaining three presses. The KI is set
        // beforehand, because the throw depends on it.
        player->ChangeState(Step(3));
        Seconds(0.2f);
        // Block and charge last while their button is down, so it is held until the next state has
        // been checked; the throw and the attack need a single press.
        if (r.hold)
            Hold(r.input);
        else
            Tap(r.input);
        SecondsIn(player, Step(3), 1.5f);
        EXPECT_TRUE(In(player, r.next));
        // A button still down would carry over into the next row.
        if (r.hold) Release(r.input);
        Tick();
    }
}

}  // namespace
}  // namespace statetest
