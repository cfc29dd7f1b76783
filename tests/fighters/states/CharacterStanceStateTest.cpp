/*
 * Drives the standing fighter through touch input and checks which state, speed and animation come
 * out. A case clears the input, puts the fighter in a known state, sets stick and buttons and then
 * ticks, since input acts only when a frame runs. It covers the priority of simultaneous inputs,
 * blocking in the air, walking and jumping.
 */
#include "StateFixture.h"

#include "fighters/BattleInformation.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/CharacterMoveState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace statetest {
namespace {

using S = StateID;

class StanceTest : public StateTest {
protected:
    void SetUp() override { Start(); }
    // Clears every button and the stick, then ticks so that the release is seen before new input
    // is set. Without it, a button held in one row would carry over to the next.
    void ReleaseAll() {
        ReleaseStick();
        for (auto name : engine::TouchControls::ButtonNames()) Release(name);
        Tick();
    }
    // A straight jump: airborne and rising once this returns.
    void JumpUp() {
        // The stick is still up on return, so a caller that wants to fall or stand idle must
        // release it.
        Stick({0, 1});
        Tick(3);
        ASSERT_FALSE(player->physicHandler->IsGrounded());
    }
};

// All inputs of a row arrive in the same frame, so the outcome shows the order in which the state
// checks them and not the order of pressing. The pairs 50 and 49 KI mark the ultimate's exact
// limit.
TEST_F(StanceTest, PlayerChoicesFromIdleAndMoveInTheirOrder) {
    struct Case {
        bool walking;  // start in the move state with the stick pushed toward the opponent
        float ki;
        std::vector<std::string> taps, holds;
        bool stick;
        S expected;
    };
    const std::vector<Case> cases = {
        {false, 50, {}, {"BLOCK"}, false, S::BlockStateID},
        {false, 50, {"ATK"}, {"CHARGE"}, false, S::ChargeEnergyStateID},  // charge before attack
        {false, 50, {"ULTIMATE", "KI"}, {}, false, S::UltimateSkillStateID},
        {false, 49, {"ULTIMATE"}, {}, false, S::IdleStateID},  // too little KI for the ultimate
        {false, 50, {"KI", "ATK"}, {}, false, S::NormalSkillStateID},
        {false, 5, {"KI", "ATK"}, {}, true, S::IdleStateID},  // too little for the throw: the frame is spent
        {false, 50, {"ATK"}, {}, true, S::AtkComboStateID},
        {false, 50, {"TELEPORT"}, {}, true, S::MoveStateID},  // the stick wins over the switch when standing
        {true, 50, {}, {}, false, S::IdleStateID},              // stick released
        {true, 50, {}, {}, true, S::MoveStateID},
        {true, 50, {"ULTIMATE"}, {}, true, S::MoveStateID},  // no ultimate while walking
        {true, 50, {"ATK"}, {}, true, S::AtkComboStateID},
        {true, 50, {}, {"CHARGE"}, true, S::ChargeEnergyStateID},
        {true, 50, {}, {"BLOCK"}, true, S::BlockStateID},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.walking ? "walking" : "standing") << " ki " << c.ki << " taps "
                                          << c.taps.size() << " holds " << c.holds.size() << " stick " << c.stick);
        ReleaseAll();
        player->ChangeState(player->idleState);
        playerInfo->TotalKI = c.ki;
        if (c.walking) {
            Stick({1, 0});
            // Walking has to be reached within 0.1 s; SecondsUntil gives -1 otherwise, and the row
            // would test the wrong starting state.
            ASSERT_GE(SecondsUntil(player, player->moveState, 0.1f), 0);
        }
        // For a walking row this happens after the move state was reached, so the release is the
        // input under test.
        if (!c.stick) ReleaseStick();
        if (c.stick && !c.walking) Stick({1, 0});
        for (const auto& b : c.taps) Tap(b);
        for (const auto& b : c.holds) Hold(b);
        // Exactly one frame: with more, a short-lived choice could already have given way to
        // another state.
        Tick();
        EXPECT_EQ(State(player), c.expected);
    }
}

// Holds block during a jump, from idle and from move. Idle takes it in the air; move ignores it
// until the ground is reached, and the button still held then brings the block.
TEST_F(StanceTest, BlockInTheAirFromIdleButFromMoveOnlyOnceLanded) {
    struct Case {
        bool fromIdle;
        bool blocksInTheAir;
    };
    for (const auto& c : std::vector<Case>{{true, true}, {false, false}}) {
        SCOPED_TRACE(c.fromIdle ? "from idle" : "from move");
        ReleaseAll();
        player->ChangeState(player->idleState);
        // Gives the fighter time to settle from the former row before it jumps again.
        Tick(30);
        JumpUp();
        if (c.fromIdle) {
            // Letting go of the stick turns the rising fighter from move to idle; the move row
            // keeps it pushed up.
            ReleaseStick();
            Tick();
            ASSERT_EQ(State(player), S::IdleStateID);
        }
        Hold("BLOCK");
        Tick();
        // Makes sure the frame above was still airborne, or the comparison would say nothing about
        // blocking in the air.
        ASSERT_FALSE(player->physicHandler->IsGrounded());
        EXPECT_EQ(State(player) == S::BlockStateID, c.blocksInTheAir);
        ASSERT_TRUE(TickUntil([&] { return player->physicHandler->IsGrounded(); }, 60));
        // One more frame after landing lets the move state act on the button that is still held.
        Tick();
        EXPECT_EQ(State(player), S::BlockStateID);
        Release("BLOCK");
        Tick();
        EXPECT_EQ(State(player), S::IdleStateID);
    }
}

TEST_F(StanceTest, WalkingBySpeedAndDirectionWithItsAnimation) {
    struct Case {
        engine::Vector2 stick;
        float speed;  // units per second along x
        const char* animation;
    };
    // Only the stick's direction counts. For (1, 0.4) the length is about 1.077, so x becomes 1 /
    // 1.077 = 0.928 and the speed about 55.7; for (0.3, 0) x becomes 1 and the speed stays 60.
    const std::vector<Case> cases = {
        {{1, 0}, 60, "run"},          // toward the opponent
        {{0.3f, 0}, 60, "run"},       // direction only, never speed
        {{-1, 0}, -60, "run_back"},   // away from it
        {{1, 0.4f}, 60 * 0.928f, "run"},  // up-right below the jump threshold: the direction's x part
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animation + std::to_string(c.stick.x));
        ReleaseAll();
        // Starts at the same place each time, with room for the 30 units walked in half a second
        // either way.
        player->transform()->SetPosition({-30, kStandY, 0});
        player->ChangeState(player->idleState);
        Tick(10);
        Stick(c.stick);
        // The start of the walk is left out of the measurement, so the distance covers steady
        // speed only.
        Tick(2);
        float x0 = Position(player).x;
        Seconds(0.5f);
        EXPECT_NEAR((Position(player).x - x0) / 0.5f, c.speed, 2);
        EXPECT_EQ(Playing(player), c.animation);
        EXPECT_TRUE(player->physicHandler->IsGrounded());
    }
}

TEST_F(StanceTest, JumpPlaysTheJumpOfTheFightersKindWhileRising) {
    JumpUp();
    EXPECT_EQ(Playing(player), "jump_male");
    ReleaseStick();
    // Waits for the landing, at most 60 frames; the two ticks after it let the state and its
    // animation go back to idle.
    ASSERT_TRUE(TickUntil([&] { return player->physicHandler->IsGrounded(); }, 60));
    Tick(2);
    EXPECT_EQ(State(player), S::IdleStateID);
    EXPECT_EQ(Playing(player), "idle");
}

}  // namespace
}  // namespace statetest
