/*
 * Checks the two states with which team members swap places: one takes the active fighter off the
 * stage, the other brings the benched partner in beside the active one. The tests start the states
 * through SwitchToMultipleState, whose list is worked through in order, and measure how long each
 * lasts.
 */
#include "StateFixture.h"

#include "engine/physics/Collider2D.h"
#include "engine/resources/Resources.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/FighterTemplates.h"
#include "fighters/states/CharacterAssistJumpInState.h"
#include "fighters/states/CharacterAssistJumpOutState.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/NullState.h"

#include <gtest/gtest.h>

namespace statetest {
namespace {

using S = StateID;

// The player's team of two: the active fighter and a benched partner.
class AssistJumpTest : public StateTest {
protected:
    // Start sets up the player first; the partner is then created from the same template, parked
    // at x = -100 and put on the player's team list before its own InitFighter.
    void SetUp() override {
        Start();
        partner = engine::Resources::Instantiate(FighterTemplates::Player)->GetComponent<BaseCharacter>();
        partner->transform()->SetPosition({-100, kStandY, 0});
        playerInfo->CharacterList = {player, partner};
        partner->InitFighter(2, playerInfo, npcInfo, {TestLevel()});
        Tick(2);
    }
    BaseCharacter* partner = nullptr;
};

TEST_F(AssistJumpTest, LeavingHidesAfterAQuarterSecondUnhittableMeanwhile) {
    player->SwitchToMultipleState({player->jumpOutState});
    EXPECT_EQ(Playing(player), "teleport_in");
    EXPECT_FALSE(player->bodyCollider()->enabled());
    float x = Position(player).x;
    EXPECT_NEAR(SecondsIn(player, player->jumpOutState, 1), 0.25f, 2 * kStep);
    EXPECT_EQ(State(player), S::NullStateID);
    EXPECT_LT(Position(player).x, x - 90000) << "off stage";
    EXPECT_FALSE(player->physicHandler->enabled());
    // The hurt box is back on although the fighter is hidden, so the state undoes its own change
    // and the next entrance does not begin with it off.
    EXPECT_TRUE(player->bodyCollider()->enabled());
}

TEST_F(AssistJumpTest, ArrivingAppearsAtTheActiveFighterAndHandsOnToTheQueue) {
    partner->HideCharacter();
    Tick();
    partner->SwitchToMultipleState({partner->jumpInState, partner->idleState});
    // No frame passes between the switch and this check, so the move from the hiding place happens
    // on entering the state.
    EXPECT_NEAR(Position(partner).x, Position(player).x, 1e-3);
    EXPECT_TRUE(partner->physicHandler->enabled());
    EXPECT_EQ(Playing(partner), "teleport_out");
    EXPECT_NEAR(SecondsIn(partner, partner->jumpInState, 1), 0.18f, 2 * kStep);
    EXPECT_EQ(State(partner), S::IdleStateID);
}

}  // namespace
}  // namespace statetest
