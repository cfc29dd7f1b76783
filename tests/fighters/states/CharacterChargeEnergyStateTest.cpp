/*
 * Checks charging KI: the start time, the steady gain, the stop at a full pool and the
 * transformation to the next power level. Each test sets the pool, holds CHARGE until the state is
 * entered and then compares KI, level, animation and length of stay. What happens on entry depends
 * on the pool and on whether a higher level is left.
 */
#include "StateFixture.h"

#include "fighters/BattleInformation.h"
#include "fighters/FighterEffectSpam.h"
#include "fighters/states/CharacterChargeEnergyState.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/CharacterSuperSkillState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace statetest {
namespace {

using S = StateID;

// The test level charges 40 KI a second after a 0.3 s start; its transformation pose lasts 1 s.
class ChargeTest : public StateTest {
protected:
    void StartCharging(float ki) {
        // Set before the button goes down, because the state looks at the pool on entry: a full
        // one transforms the fighter or makes it wait in the idle pose.
        playerInfo->TotalKI = ki;
        Hold("CHARGE");
        ASSERT_GE(SecondsUntil(player, player->chargeEnergyState, 0.1f), 0);
    }
    static BaseCharacter::Levels TwoLevels() {
        auto second = TestLevel();
        second->maxHP = 1400;
        return {TestLevel(), second};
    }
};

TEST_F(ChargeTest, FillsThePoolAfterTheStartAndReturnsWhenReleased) {
    struct Case {
        float releaseAt;
        float kiAtRelease;   // 40 a second from 0.3 s on
        float leavesFrom, leavesBy;
    };
    // By 0.8 s the pool has filled for 0.5 s at 40 a second, so 50 becomes 70. At 0.15 s the start
    // is still running and nothing has been added.
    const std::vector<Case> cases = {
        {0.15f, 50, 0.28f, 0.36f},  // during the start: stays until the start time has run out
        {0.80f, 70, 0.80f, 0.85f},  // while charging: at once
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.releaseAt);
        player->ChangeState(player->idleState);
        StartCharging(50);
        EXPECT_EQ(Playing(player), "charge");
        Seconds(c.releaseAt);
        EXPECT_NEAR(KI(player), c.kiAtRelease, 1.5f);
        Release("CHARGE");
        float left = c.releaseAt + SecondsIn(player, player->chargeEnergyState, 1);
        EXPECT_GE(left, c.leavesFrom);
        EXPECT_LE(left, c.leavesBy);
        EXPECT_EQ(State(player), S::IdleStateID);
    }
}

TEST_F(ChargeTest, StopsAtAFullPool) {
    Start();
    StartCharging(95);
    // The missing 5 KI take 0.125 s after the 0.3 s start, so the pool has long been full at 1 s.
    // The state is kept while the button is down, but the idle animation plays.
    Seconds(1);
    EXPECT_FLOAT_EQ(KI(player), 100);
    EXPECT_EQ(Playing(player), "idle");
    EXPECT_EQ(State(player), S::ChargeEnergyStateID);
}

TEST_F(ChargeTest, AFullPoolBelowTheLastLevelTransformsForAHundredKi) {
    Start(TwoLevels());
    player->SetHP(600);
    StartCharging(100);
    EXPECT_EQ(player->currentPowerLevel, 1);
    EXPECT_FLOAT_EQ(KI(player), 0);
    // The second level has 1400 HP and the fighter lacked 400 before the change, so it now has
    // 1400 - 400 = 1000.
    EXPECT_EQ(HP(player), 1000) << "the damage taken stays taken";
    EXPECT_TRUE(player->effectSpam->isSuperForm);
    // The pose lasts its own time, then charging goes on while the button is held.
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(KI(player), 0);
    Seconds(0.6f);
    // Half a second after the pose, charging at once gives about 20 KI; a further 0.3 s start
    // after the pose would leave just 8, below the bound.
    EXPECT_GT(KI(player), 10);
    EXPECT_EQ(player->currentPowerLevel, 1);
}

TEST_F(ChargeTest, AFullPoolAtTheLastLevelWaitsOutWhatTheLastStayLeft) {
    struct Case {
        std::string name;
        bool leftoverFromASuperCancel;
        float leavesFrom, leavesBy;
    };
    const std::vector<Case> cases = {
        {"never charged", false, 0, 2 * kStep},  // runs first, on the fresh fighter
        {"start cut short by a super attack at 0.1 s", true, 0.17f, 0.24f},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->ChangeState(player->idleState);
        if (c.leftoverFromASuperCancel) {
            StartCharging(50);
            Seconds(0.1f);
            // An attack pressed while charging starts the super skill. That cuts the 0.3 s start
            // after 0.1 s, and the remaining 0.2 s or so is what the next stay has to wait out.
            Tap("ATK");
            ASSERT_GE(SecondsUntil(player, player->superSkillState, 0.1f), 0);
            Release("CHARGE");
            player->ChangeState(player->idleState);
            // Lets the released button and the forced idle state take effect before CHARGE is held
            // again.
            Tick();
        }
        StartCharging(100);
        EXPECT_EQ(player->currentPowerLevel, 0);
        EXPECT_FLOAT_EQ(KI(player), 100);
        EXPECT_EQ(Playing(player), "idle");
        Release("CHARGE");
        float left = SecondsIn(player, player->chargeEnergyState, 1);
        EXPECT_GE(left, c.leavesFrom);
        EXPECT_LE(left, c.leavesBy);
        EXPECT_EQ(State(player), S::IdleStateID);
    }
}

}  // namespace
}  // namespace statetest
