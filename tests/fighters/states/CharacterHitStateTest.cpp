/*
 * Checks the light and the hard hit reaction: stagger, stun time, a further hit during the
 * reaction and the bounce off a wall. React stands in for hit resolution by storing the hit in the
 * states and then entering or reloading one of them. The push goes left, away from the opponent on
 * the right, so a smaller x means that the fighter was pushed.
 */
#include "StateFixture.h"

#include "fighters/states/CharacterHitHardState.h"
#include "fighters/states/CharacterHitNormalState.h"
#include "fighters/states/CharacterIdleState.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace statetest {
namespace {

using S = StateID;

class HitStateTest : public StateTest {
protected:
    void SetUp() override { Start(); }
    // Hit resolution's part: the hit first, then the reaction.
    void React(bool hard, const HitData& hit) {
        BasicState* reaction = hard ? static_cast<BasicState*>(player->hitHardState) : player->hitNormalState;
        // The hit has to be stored before the state is entered or reloaded, as the reaction takes
        // push and stun from it. Both states get it, so neither keeps an old one.
        player->hitNormalState->hitData = hit;
        player->hitHardState->hitData = hit;
        // A fighter already in this reaction is reloaded, which is the path the further-hit test
        // relies on.
        if (In(player, reaction))
            reaction->ReloadState(nullptr);
        else
            player->ChangeState(reaction);
    }
};

TEST_F(HitStateTest, TheLightReactionStaggersAwayFromTheAttackerForItsStunTime) {
    struct Case {
        HitDataIndexName index;
        // More than one name is allowed for the ordinary hit, so the test does not depend on which
        // of the four is played.
        std::set<std::string> animations;
        bool loop;
    };
    const std::vector<Case> cases = {
        {HitDataIndexName::ATK_COMBO_1, {"hit_01", "hit_02", "hit_03", "hit_04"}, false},
        {HitDataIndexName::ULTIMATE_MOVE_2, {"stun"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.index));
        player->ChangeState(player->idleState);
        Tick(2);
        float x0 = Position(player).x;
        React(false, OpponentHit(c.index));
        Tick();
        EXPECT_TRUE(c.animations.count(Playing(player))) << Playing(player);
        EXPECT_EQ(PlayingLoop(player), c.loop);
        Seconds(0.2f);  // past the push's move time
        float pushed = x0 - Position(player).x;
        EXPECT_GT(pushed, 2) << "away from the attacker on the right";
        // Adds up the whole stay: the 0.2 s wait, the single Tick before it and whatever is left,
        // 0.4 s in all.
        float stayed = 0.2f + kStep + SecondsIn(player, player->hitNormalState, 1);
        EXPECT_NEAR(Position(player).x, x0 - pushed, 1e-3) << "the push ends with its move time";
        EXPECT_NEAR(stayed, 0.4f, 2 * kStep);
        EXPECT_EQ(State(player), S::IdleStateID);
    }
}

TEST_F(HitStateTest, AFurtherHitRestartsEitherReactionUnlessTheFighterIsDead) {
    struct Case {
        bool hard, dead;
    };
    for (const auto& c : std::vector<Case>{{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(::testing::Message() << (c.hard ? "hard" : "light") << (c.dead ? " dead" : ""));
        player->_isDead = false;
        player->ChangeState(player->idleState);
        React(c.hard, OpponentHit(HitDataIndexName::ATK_COMBO_1));
        // With 0.4 s of stun, about 0.1 s is left here. A second hit that did not restart the
        // count would therefore end the stay after 0.1 s instead of 0.4 s.
        Seconds(0.3f);
        // Set between the two hits, so the first reaction starts normally and just the reload
        // meets a dead fighter.
        player->_isDead = c.dead;
        float x0 = Position(player).x;
        React(c.hard, OpponentHit(HitDataIndexName::ATK_COMBO_2));
        Tick(3);
        EXPECT_EQ(Position(player).x < x0 - 0.5f, !c.dead) << "pushed again";
        // The three frames already waited belong to the stay. SecondsIn gives up after 1 s, so a
        // dead fighter that never leaves still comes out at 1 or more.
        float stayed = 3 * kStep + SecondsIn(player, player->currentState, 1);
        if (c.dead) {
            EXPECT_GE(stayed, 1) << "a dead fighter's reaction leads nowhere";
        } else {
            EXPECT_NEAR(stayed, 0.4f, 2 * kStep) << "the stun counts from the further hit";
        }
    }
    player->_isDead = false;
}

TEST_F(HitStateTest, AHardHitIntoAWallBouncesBackAtHalfSpeed) {
    HitData hit = OpponentHit(HitDataIndexName::ATK_COMBO_4);
    hit.hitType = HitType::Hard;
    // Strong enough to reach the wall from 8 units away, and to carry the fighter more than 60
    // units when it starts at -30.
    hit.pushVector = {300, 0};
    hit.friction = 2;
    hit.moveTime = 0.5f;
    hit.stunTime = 0.8f;
    struct Case {
        float startX;
        bool bounces;
    };
    for (const auto& c : std::vector<Case>{{kLeftWall + 8, true}, {-30, false}}) {
        SCOPED_TRACE(c.startX);
        player->ChangeState(player->idleState);
        player->transform()->SetPosition({c.startX, kStandY, 0});
        Tick(3);
        React(true, hit);
        SecondsIn(player, player->hitHardState, 1.5f);
        float moved = Position(player).x - c.startX;
        if (c.bounces) {
            // The fighter starts close to the wall and is pushed towards it, so ending more than
            // 20 units to the right is possible only by bouncing.
            EXPECT_GT(moved, 20) << "back toward the middle";
        } else {
            EXPECT_LT(moved, -60) << "away from the attacker";
        }
        EXPECT_GE(Position(player).x, kLeftWall + 5.9f) << "never through the wall";
    }
}

}  // namespace
}  // namespace statetest
