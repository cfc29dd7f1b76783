/*
 * Checks the two defences, blocking and countering. Hits are handed straight to OnGetHit, and the
 * tests then look at HP, push, state and spawned objects. A counter is entered by pressing BLOCK
 * while charging; it waits for a hit and, when one comes, plays its answer and spawns what its
 * record lists. Tests that change the record call LoadStateData before entering the state, so that
 * it works with the new entries.
 */
#include "StateFixture.h"

#include "engine/physics/Collider2D.h"
#include "fighters/BattleInformation.h"
#include "fighters/states/CharacterBlockState.h"
#include "fighters/states/CharacterChargeEnergyState.h"
#include "fighters/states/CharacterCounterState.h"
#include "fighters/states/CharacterIdleState.h"
#include "skills/AutoDisableBodyCollider.h"
#include "skills/SkillTemplates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace statetest {
namespace {

using S = StateID;

class DefenceTest : public StateTest {
protected:
    void SetUp() override { Start(); }
    // Takes the opponent's ordinary hit and replaces type, push and move time; the default push of
    // 100 for 0.4 s is what the blocking test expects to see halved.
    HitData Hit(HitType type, engine::Vector2 push = {100, 0}, float moveTime = 0.4f) const {
        HitData hit = OpponentHit();
        hit.hitType = type;
        hit.pushVector = push;
        hit.moveTime = moveTime;
        return hit;
    }
    void EnterCounterFromCharge() {
        Hold("CHARGE");
        ASSERT_GE(SecondsUntil(player, player->chargeEnergyState, 0.1f), 0);
        Tap("BLOCK");
        ASSERT_GE(SecondsUntil(player, player->counterState, 0.1f), 0);
        // CHARGE is let go once the counter has begun, so that it cannot lead back to charging
        // when the counter ends.
        Release("CHARGE");
    }
};

TEST_F(DefenceTest, BlockedHitsPushTheBlockerBackAtHalfSpeedForHalfTheTime) {
    struct Case {
        HitType type;
        bool damaged;
        S after;
    };
    // Normal and Hard hits are absorbed; a Broken hit gets through the block, costs HP and puts
    // the fighter in the light hit reaction.
    const std::vector<Case> cases = {
        {HitType::Normal, false, S::BlockStateID},
        {HitType::Hard, false, S::BlockStateID},
        {HitType::Broken, true, S::HitNormalStateID},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Put back for each case, because a blocked hit moves the fighter to the left.
        player->transform()->SetPosition({-30, kStandY, 0});
        player->ChangeState(player->idleState);
        Hold("BLOCK");
        ASSERT_GE(SecondsUntil(player, player->blockState, 0.1f), 0);
        int hp = HP(player);
        float x0 = Position(player).x;
        HitData hit = Hit(c.type);
        hit.canBreakBlock = true;  // never lets a blocked hit damage the blocker
        player->OnGetHit(hit, Position(player));
        EXPECT_EQ(HP(player) < hp, c.damaged);
        EXPECT_EQ(State(player), c.after);
        if (c.damaged) {
            Release("BLOCK");
            continue;
        }
        // 50 units a second decaying by 10 per second over 0.2 s: about 4.4 units, away from the attacker.
        Seconds(0.3f);
        float pushed = x0 - Position(player).x;
        // Twelve steps of 1/60 s, starting at 50 units a second and each keeping 5/6 of the speed,
        // add up to 5 * (1 - (5/6)^12) = 4.44.
        EXPECT_NEAR(pushed, 4.44f, 0.4f);
        Seconds(0.2f);
        // The position must not change any more, so the push has ended and not merely slowed down.
        EXPECT_NEAR(x0 - Position(player).x, pushed, 1e-3);
        Release("BLOCK");
        Tick(2);
        EXPECT_EQ(State(player), S::IdleStateID);
    }
}

TEST_F(DefenceTest, CounterFromChargeEndsInBlockOrIdleWhenNothingCame) {
    for (bool holdBlock : {true, false}) {
        SCOPED_TRACE(holdBlock);
        player->ChangeState(player->idleState);
        EnterCounterFromCharge();
        EXPECT_TRUE(player->canCounterAtk);
        EXPECT_EQ(Playing(player), "counter_prepare");
        // Entering the counter took just a tap, so whether BLOCK is down when the wait runs out is
        // decided here, and that chooses between block and idle.
        if (holdBlock) Hold("BLOCK");
        float waited = SecondsIn(player, player->counterState, 1);
        EXPECT_NEAR(waited, 0.6f, 2 * kStep);
        EXPECT_EQ(State(player), holdBlock ? S::BlockStateID : S::IdleStateID);
        // Cleared on leaving, since otherwise a hit taken in a later state could still count as
        // countered.
        EXPECT_FALSE(player->canCounterAtk);
        Release("BLOCK");
        Tick(2);
    }
}

TEST_F(DefenceTest, ACounterableHitIsAnsweredWithTheRecordsSpawnedInTime) {
    CounterStateData& record = player->currentPowerData()->counterStateData;
    // The middle value of an entry is its spawn time, counted from the hit that sets off the
    // counter and not from entering the state.
    record.projectile = {Projectile{kSkill, 0.1f, {5, 0, 0}}, Projectile{kSkill, 0.2f, {5, 0, 0}}};
    record.particleFx = {ParticleEffect{kEffect, 0.05f, {}}};
    player->LoadStateData();
    EnterCounterFromCharge();
    // Longer than the latest spawn time of 0.2 s, so anything timed from entry would have appeared
    // by now.
    Seconds(0.3f);
    EXPECT_TRUE(Skills().empty()) << "nothing spawns while waiting";

    int playerHp = HP(player), npcHp = HP(npc);
    player->OnGetHit(Hit(HitType::Normal), Position(player));
    EXPECT_EQ(HP(player), playerHp);
    EXPECT_LT(HP(npc), npcHp) << "the attacker takes the counter's own hit";
    EXPECT_EQ(Playing(player), "counter");

    struct Step {
        float at;
        int skills, effects;
    };
    float t = 0;
    // At 0.15 s the effect (0.05) and the first projectile (0.1) are out; at 0.3 s the second
    // projectile (0.2) has joined them.
    for (const Step& s : std::vector<Step>{{0.02f, 0, 0}, {0.15f, 1, 1}, {0.3f, 2, 1}}) {
        // The times are absolute, so just the difference is waited: 0.02, then 0.13, then 0.15 s.
        Seconds(s.at - t);
        t = s.at;
        EXPECT_EQ(static_cast<int>(Skills().size()), s.skills) << s.at;
        EXPECT_EQ(static_cast<int>(Effects().size()), s.effects) << s.at;
    }
    for (const auto& skill : Skills()) {
        EXPECT_EQ(skill->starts, 1);
        EXPECT_EQ(skill->owner, player);
        EXPECT_NEAR(skill->rotation, 0, 1e-3) << "toward where the fighter faces";
        EXPECT_NEAR(skill->spawnedAt.x, Position(player).x + 5, 1);
    }
    // The samples have used up 0.3 s, and the rest of the stay brings the counter to 0.45 s from
    // the hit.
    EXPECT_NEAR(t + SecondsIn(player, player->counterState, 1), 0.45f, 2 * kStep);
    EXPECT_EQ(State(player), S::IdleStateID);
}

// Each counter's collider helper gives the hurt box back and then goes: none is left after five counters.
TEST_F(DefenceTest, CollidersHelpersOfCountersDoNotPileUp) {
    // Registers the real templates, because this record names the collider helper itself and not
    // the test's own skill.
    RegisterSkillTemplates();
    CounterStateData& record = player->currentPowerData()->counterStateData;
    record.projectile = {Projectile{"Skills/AutoDisableBodyCollider", 0, {}}};
    record.particleFx.clear();
    player->LoadStateData();
    auto helpers = [&] { return app->FindObjectsOfType<AutoDisableBodyCollider>().size(); };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EnterCounterFromCharge();
        player->OnGetHit(Hit(HitType::Normal), Position(player));
        Seconds(0.1f);
        EXPECT_EQ(helpers(), 1u);
        EXPECT_FALSE(player->bodyCollider()->enabled());
        ASSERT_GE(SecondsUntil(player, player->idleState, 1), 0);
        // Gives the helper time to finish after the counter is over; then the hurt box must be on
        // and the helper gone, or the next round would count two.
        Seconds(0.6f);
        EXPECT_TRUE(player->bodyCollider()->enabled());
        EXPECT_EQ(helpers(), 0u);
    }
}

}  // namespace
}  // namespace statetest
