// The vanishing strikes on the test floor: phases that jump at once or after vanishing, the sweep of a jump,
// the bullet of a prepared move and its play speed; the three-phase strikes' single contact, delayed broken
// hit and the ultimate kind they switch; the snow throw with and without a hit; and the owner's hurt box
// given back however these moves end.

#include "SkillFloor.h"

#include "engine/core/Application.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/anim/CVSkeletonAnimator.h"
#include "skills/BulletSnow.h"
#include "skills/CatchRope.h"
#include "skills/DelayMultiHitSkillFix.h"
#include "skills/ExplosionSkill.h"
#include "skills/SkillThrowingSnowEvent.h"
#include "skills/TeleportSkillControl.h"
#include "skills/TeleportStrike.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace skilltest;
using S = StateID;
using Kind = UltimateMoveData::UltimateSKillType;

// The player waits in the ultimate state because the floor's endTime of 1000 leaves the move's own
// end report as the way out, so Idle in these tests means that the report came. A test whose move
// ends that way puts the player back into the ultimate state before the next case.
class TeleportStrikeTest : public SkillFloor {
protected:
    // The player in its ultimate move with nothing of its own to spawn; the move under test is placed by hand.
    void SetUp() override {
        // Emptied before the base set-up hands playerLevel to the fighter, because the ChangeState
        // below would otherwise spawn the definition's own records beside the move under test.
        playerLevel->ultimateMoveData.projectiles = {};
        SkillFloor::SetUp();
        player->ChangeState(player->ultimateSkillState);
        Tick();
    }

    // With start false the skill comes back built but not started, so a test can change its fields
    // first; StartSkill must then be called by hand.
    template <typename Skill>
    Skill* Place(const char* path, bool start = true) {
        return Spawn<Skill>(path, player, Position(player) + engine::Vector3{14, 4, 0}, {1, 0}, start);
    }

    // Works only while the player is driven by a CVSkeletonAnimator, since the cast result is used
    // directly.
    engine::skeleton::AnimationState* PlayerSkeleton() const {
        auto* animator = dynamic_cast<Corvane::Anim::CVSkeletonAnimator*>(player->Animator());
        return animator->SkeletionAni()->state();
    }

    // Reads track 0, so something must be playing there when this is called.
    std::string PlayerAnimation() const { return PlayerSkeleton()->GetCurrent(0)->GetAnimation().name; }
};

TEST_F(TeleportStrikeTest, PhasesJumpAtOnceOrWhenTheirVanishEndsAndDropDamageFromThePhaseStart) {
    struct Case {
        const char* name;
        bool vanish, special, prepare;
        // Expected on the track straight after StartSkill; left empty for the direct jump, where
        // it is not checked.
        const char* vanishAnimation;
    };
    const std::vector<Case> cases = {
        {"direct", false, false, false, ""},
        {"vanishing", true, false, false, "teleport_in"},
        {"special vanish", true, true, false, "skill_ultimate_vanish_phase_01"},
        {"vanish by the preparation", true, false, true, "skill_prepare"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the player 16 beyond the opponent. The jump is recognised by the
        // player's x passing the opponent's, so each case has to begin on the left again.
        player->physicHandler->Teleport({-30, kStandY});
        Tick(2);
        auto* strike = Place<TeleportSkillControl>("Skills/TeleportSkillControl", false);
        strike->isSpecialVanish = c.special;
        strike->isPrepareVanish = c.prepare;
        // Set in all four cases, but only the one with isPrepareVanish expects it to play, which
        // shows that the name alone does not choose the vanish.
        strike->PrepareAnim = "skill_prepare";
        strike->TeleportPhases = {{.SkillAnimation = "skill_strike", .TargetPosition = {16, 0, 0},
                                   .DamageObject = Projectile{"Skills/DelayMultiHitSkillFix", 0.3f, {}, false},
                                   .NeedTeleportIn = c.vanish, .HitWhenTeleport = false}};
        // Taken before StartSkill, so both times below count from the start of the phase.
        const float start = engine::Time::time();
        strike->StartSkill(player);
        if (c.vanish) {
            // No frame has run yet: the vanish has to begin inside StartSkill itself.
            EXPECT_EQ(PlayerAnimation(), c.vanishAnimation);
            EXPECT_TRUE(strike->IsVanishing());
        }
        // Minus one means not seen yet. The condition notes the first time each event shows and
        // stops once both have, in whichever order they come.
        float jumped = -1, spawned = -1;
        ASSERT_TRUE(TickUntil([&] {
            if (jumped < 0 && Position(player).x > Position(npc).x) jumped = engine::Time::time() - start;
            if (spawned < 0 && app->FindObjectOfType<DelayMultiHitSkillFix>()) spawned = engine::Time::time() - start;
            return jumped >= 0 && spawned >= 0;
        }, 120));
        EXPECT_NEAR(Position(player).x, Position(npc).x + 16, 0.5f) << "at the target beside the opponent";
        if (c.vanish)
            EXPECT_GT(jumped, 0.15f) << "after the vanish";
        else
            EXPECT_LT(jumped, 2 * kFrameStep) << "at the phase start";
        // Tells the two ways of counting apart: with a vanish the jump comes after more than 0.15
        // s, so a delay counted from the jump would spawn the damage later than 0.45 s, far
        // outside two frames of 0.3 s.
        EXPECT_NEAR(spawned, 0.3f, 2 * kFrameStep) << "from the phase start, not the jump";
        EXPECT_EQ(PlayerAnimation(), "skill_strike");
        engine::Destroy(strike->gameObject());
        // Time for the damage object to go, as the next case searches the whole app for one of its
        // type.
        Tick(60);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TeleportStrikeTest, TheSweepOfAJumpHitsWhatLiesOnItsPathOnly) {
    struct Case {
        float targetX;  // from the opponent: beyond it, or short of it on the owner's side
        bool hits;
    };
    // The first target lies 16 past the opponent, so the path from x -30 crosses it; the second
    // stops 45 short on the owner's side, so the path never reaches it.
    for (Case c : {Case{16, true}, Case{-45, false}}) {
        SCOPED_TRACE(c.targetX);
        player->physicHandler->Teleport({-30, kStandY});
        Tick(2);
        auto* strike = Place<TeleportSkillControl>("Skills/TeleportSkillControl", false);
        // The damage object is left empty so that an HP loss can come from the sweep alone.
        strike->TeleportPhases = {{.SkillAnimation = "skill_strike", .TargetPosition = {c.targetX, 0, 0}, .DamageObject = {},
                                   .NeedTeleportIn = true, .HitWhenTeleport = true}};
        int hp = HP(npc);
        strike->StartSkill(player);
        ASSERT_TRUE(TickUntil([&] { return !strike->IsVanishing(); }, 60));
        // The exact amount matters: one sweep hit costs 10, and a path that hit twice would cost
        // 20.
        EXPECT_EQ(hp - HP(npc), c.hits ? kNormal : 0);
        engine::Destroy(strike->gameObject());
        // The hit case leaves the opponent reacting, so it is put back to idle before the next
        // jump.
        npc->ChangeState(npc->idleState);
        Tick(60);
    }
}

TEST_F(TeleportStrikeTest, APreparedMoveSetsItsBulletWhenThePreparationIsOverAndPlaysFasterOnlyWhileItRuns) {
    struct Case {
        const char* name;
        bool replaced;  // another animation takes the track before the preparation ends
    };
    for (Case c : {Case{"completed", false}, Case{"replaced", true}}) {
        SCOPED_TRACE(c.name);
        auto* strike = Place<TeleportSkillControl>("Skills/TeleportSkillControl", false);
        strike->isBulletHit = true;
        strike->bulletHit = "Effects/HitStun";
        strike->PrepareAnim = "skill_prepare";
        strike->TeleportPhases = {{.SkillAnimation = "skill_strike", .TargetPosition = {-16, 0, 0}, .DamageObject = {},
                                   .NeedTeleportIn = false, .HitWhenTeleport = false}};
        // The bullet is made as a child of the opponent, so a growing child count shows it without
        // knowing its type.
        auto countOnOpponent = [&] { return npc->transform()->childCount(); };
        int before = countOnOpponent();
        strike->StartSkill(player);
        EXPECT_FLOAT_EQ(PlayerSkeleton()->timeScale_, TeleportSkillControl::kBulletHitTimeScale);
        // Takes track 0 from the preparation. A move that waited for that animation's completion
        // alone would never set its bullet.
        if (c.replaced) PlayerSkeleton()->SetAnimation(0, "idle", true);
        ASSERT_TRUE(TickUntil([&] { return countOnOpponent() > before; }, 60)) << "the bullet on the opponent";
        // Long enough for a repeated bullet to show, which would make the count before + 2.
        Tick(40);
        EXPECT_EQ(countOnOpponent(), before + 1) << "once";
        engine::Destroy(strike->gameObject());
        Tick();
        EXPECT_FLOAT_EQ(PlayerSkeleton()->timeScale_, 1) << "the speed goes with the move";
        Tick(60);
    }
}

// Nothing ticks between StartSkill and the checks, so the move must give the collider back and
// report its end within the call.
TEST_F(TeleportStrikeTest, AnEmptyPhaseListEndsTheMoveAtOnceWithTheHurtBoxBack) {
    auto* strike = Place<TeleportSkillControl>("Skills/TeleportSkillControl", false);
    strike->TeleportPhases.clear();
    strike->StartSkill(player);
    EXPECT_TRUE(player->bodyCollider()->enabled());
    EXPECT_EQ(State(player), S::IdleStateID);
}

// Templates that are not there: each is logged once however often it comes up, and the move plays on.
TEST_F(TeleportStrikeTest, MissingTemplatesAreLoggedOnceAndSkipped) {
    // The same path serves as damage of every phase and as the bullet, in two separate strikes, so
    // a single warning proves that the log is kept per path and not per use or per strike.
    const char* missing = "Skills/NoSuchTeleportDamage";
    for (int i = 0; i < 2; ++i) {
        auto* strike = Place<TeleportSkillControl>("Skills/TeleportSkillControl", false);
        for (TeleportSkillPhase& phase : strike->TeleportPhases) phase.DamageObject.prefab = missing;
        strike->isBulletHit = true;
        strike->bulletHit = missing;
        strike->StartSkill(player);
        // An index equal to the number of phases means that the last one is over; a missing damage
        // object must not hold the sequence up.
        ASSERT_TRUE(TickUntil([&] { return strike->PhaseIndex() == static_cast<int>(strike->TeleportPhases.size()); }, 240));
        engine::Destroy(strike->gameObject());
        Tick();
    }
    // Compares the whole text, so rewording the warning in the skill code breaks this count.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), std::string("Skill without the child it spawns: \"") + missing + "\""), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TeleportStrikeTest, ThreePhaseStrikesExplodeOnceFromTheSecondPhaseAndTheMultiHitBreaksLater) {
    struct Case {
        const char* path;
        std::vector<int> hits;  // besides the explosion's
    };
    for (const Case& c : {Case{"Skills/SkillTeleportAndHitAndFireBullet", {}}, Case{"Skills/SkillTeleportAndHitAndMultiHit", {kBroken}}}) {
        SCOPED_TRACE(c.path);
        player->physicHandler->Teleport({-30, kStandY});
        // Enough HP to outlive the strike, as a knocked out opponent would disturb the hit list.
        npc->SetHP(1000);
        Tick(2);
        auto* strike = Place<TeleportStrike>(c.path, false);
        // A silent explosion, so only the strike's own hits show.
        strike->explosionHitHard.prefab = "Skills/CatchRope";
        strike->StartSkill(player);
        EXPECT_FALSE(player->bodyCollider()->enabled());
        ASSERT_TRUE(TickUntil([&] { return strike->Phase() == 2; }, 60));
        EXPECT_TRUE(app->FindObjectsOfType<CatchRope>().empty()) << "no contact checks in the first phase";
        // HitsOver runs the 90 frames itself, so the checks after it see the move already ended.
        // The list must match exactly: empty for the first strike, a single loss of 50 for the
        // second.
        std::vector<int> hits = HitsOver(npc, 90);
        EXPECT_EQ(app->FindObjectsOfType<CatchRope>().size(), 1u) << "one explosion";
        EXPECT_EQ(hits, c.hits);
        EXPECT_TRUE(player->bodyCollider()->enabled());
        EXPECT_EQ(State(player), S::IdleStateID) << "the end report";
        // The report left the player idle. The wait also lets the rope go, since the next case
        // expects to find none at its second phase.
        player->ChangeState(player->ultimateSkillState);
        Tick(240);
    }
}

TEST_F(TeleportStrikeTest, TheFireBulletStrikeSwitchesTheUltimateKindAndGivesItBackWhenCutShort) {
    // A reference, so the reads below see what the strike writes into the player's current
    // definition.
    UltimateMoveData& ultimate = player->currentPowerData()->ultimateMoveData;
    // A kind the strike itself never sets here, so a restored value cannot be mistaken for
    // EnergyBall or EnergyBeam.
    ultimate.SkillType = Kind::Trap;
    auto* strike = Place<TeleportStrike>("Skills/SkillTeleportAndHitAndFireBullet");
    EXPECT_EQ(ultimate.SkillType, Kind::EnergyBall);
    ASSERT_TRUE(TickUntil([&] { return strike->Phase() == 2; }, 60));
    engine::Destroy(strike->gameObject());
    Tick();
    EXPECT_EQ(ultimate.SkillType, Kind::Trap) << "cut short: the kind it found";
    strike = Place<TeleportStrike>("Skills/SkillTeleportAndHitAndFireBullet");
    // Phase 3 is the dividing line: removal in phase 2 gave Trap back, while from here on the new
    // kind is kept.
    ASSERT_TRUE(TickUntil([&] { return strike->Phase() == 3; }, 90));
    EXPECT_EQ(ultimate.SkillType, Kind::EnergyBeam);
    engine::Destroy(strike->gameObject());
    Tick();
    EXPECT_EQ(ultimate.SkillType, Kind::EnergyBeam) << "its closing reached: the beam stays";
}

TEST_F(TeleportStrikeTest, TheMultiHitsBrokenHitDoesNotLandAfterTheMoveWentEarly) {
    auto* strike = Place<TeleportStrike>("Skills/SkillTeleportAndHitAndMultiHit", false);
    strike->explosionHitHard.prefab = "Skills/CatchRope";
    strike->StartSkill(player);
    // The rope standing in for the explosion marks the contact, after which the broken hit is
    // still pending.
    ASSERT_TRUE(TickUntil([&] { return !app->FindObjectsOfType<CatchRope>().empty(); }, 90)) << "the contact";
    engine::Destroy(strike->gameObject());
    EXPECT_TRUE(HitsOver(npc, 40).empty());
    EXPECT_TRUE(player->bodyCollider()->enabled()) << "removed early: the hurt box is back";
}

TEST_F(TeleportStrikeTest, TheSnowThrowCheersOnlyAfterAHit) {
    struct Case {
        bool hit;
        float seconds;  // the throw, and the cheer after a hit
    };
    // Without a hit the move takes the 0.7 s throw; with one it takes 0.7 + 0.6 + 0.2 = 1.5 s.
    for (Case c : {Case{false, 0.7f}, Case{true, 0.7f + 0.6f + 0.2f}}) {
        SCOPED_TRACE(c.hit);
        auto* throwing = Place<SkillThrowingSnowEvent>("Skills/SkillThrowingSnowEvent", false);
        const float start = engine::Time::time();
        throwing->StartSkill(player);
        EXPECT_FALSE(player->bodyCollider()->enabled());
        // The flag is static and so outlives a single throw, which is why the case without a hit
        // runs first.
        if (c.hit) BulletSnow::IsHitEnemy = true;  // as a snowball that landed
        ASSERT_TRUE(TickUntil([&] { return State(player) == S::IdleStateID; }, 180));
        EXPECT_NEAR(engine::Time::time() - start, c.seconds, 2 * kFrameStep);
        EXPECT_TRUE(player->bodyCollider()->enabled());
        player->ChangeState(player->ultimateSkillState);
        Tick();
    }
}

// Each of these moves ends its owner's invulnerability when it is removed early, as when the ultimate move is
// cut short.
TEST_F(TeleportStrikeTest, MovesRemovedEarlyGiveTheHurtBoxBack) {
    for (const char* path : {"Skills/TeleportSkillControl", "Skills/SkillTeleportAndHitAndFireBullet",
                             "Skills/SkillTeleportAndHitAndMultiHit", "Skills/SkillThrowingSnowEvent"}) {
        SCOPED_TRACE(path);
        BaseSkill* move = Place<BaseSkill>(path);
        Tick(5);
        // Without this check the last one could pass for a move that never switched the collider
        // off.
        EXPECT_FALSE(player->bodyCollider()->enabled());
        engine::Destroy(move->gameObject());
        Tick();
        EXPECT_TRUE(player->bodyCollider()->enabled());
    }
}

}  // namespace
