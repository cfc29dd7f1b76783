// Timed area hits on the test floor: schedules, the big last hit, blasts and beams met, lives, the
// explosion's one test, the owner kept unhittable until the final animation, and water blasts silenced
// until the next critical strike.

#include "SkillFloor.h"

#include "engine/core/Application.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/anim/SkeletonAssetLoader.h"
#include "skills/BulletWaterExplosion.h"
#include "skills/DelayMultiHitSkill.h"
#include "skills/DelayMultiHitSkillFix.h"
#include "skills/ExplosionSkill.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {

using namespace skilltest;
using S = StateID;

// The fixture leaves the player in its starting state. Tests that watch a report to the ultimate
// move put the player in that state themselves.
class TimedAreaTest : public SkillFloor {
protected:
    // An area of the player's in front of the computer's fighter.
    template <typename Area>
    Area* AreaAtOpponent(const char* path, bool start = true) {
        // The area belongs to the player and sits 10 to the left of the opponent, facing right.
        // Pass start as false to set the schedule before StartSkill.
        return Spawn<Area>(path, player, Position(npc) - engine::Vector3{10, 0, 0}, {1, 0}, start);
    }

    // Gives the area a child with a skeleton whose track decides how long the area lives. Add it
    // before StartSkill, as the tests here do. The animation is not looped, so the track has an
    // end.
    void AddSkeleton(BaseSkill* skill) {
        engine::GameObject* look = app->CreateGameObject("Timed", skill->transform());
        auto* skeleton = look->AddComponent<engine::skeleton::SkeletonAnimation>();
        skeleton->Initialize(Corvane::Anim::SkeletonAssetLoader::Load("Skeletons/EffectImpact"));
        skeleton->state()->SetAnimation(0, "burst", false);
    }
};

// HitsOver gives one entry per frame with a loss, so hits in the same frame add up. The moments 0,
// 0 and 0.001 all fall in the first frame of 1/60 s and show as a single loss of two normal hits
// and a big one.
TEST_F(TimedAreaTest, SchedulesHitAtTheirMomentsWithOnlyTheLastBig) {
    struct Case {
        const char* name;
        const char* path;
        std::vector<float> times;
        bool bigHitAtLast;
        bool brokenLast;  // DelayMultiHitSkillFix's BigHit
        bool superHits;   // the super attack's choice of definitions
        std::vector<int> hits;  // HP lost, frame by frame
    };
    const std::vector<Case> cases = {
        {"all due in the first frame", "Skills/DelayMultiHitSkill", {0, 0, 0.001f}, true, false, false, {kNormal * 2 + kBig}},
        {"spaced, the last big", "Skills/DelayMultiHitSkill", {0.1f, 0.3f, 0.5f}, true, false, false, {kNormal, kNormal, kBig}},
        {"no big hit at the last", "Skills/DelayMultiHitSkill", {0.1f, 0.3f, 0.5f}, false, false, false, {kNormal, kNormal, kNormal}},
        {"the super attack's definitions", "Skills/DelayMultiHitSkill", {0.1f, 0.3f}, true, false, true, {kPush, kSuper}},
        {"fixed: a broken last hit", "Skills/DelayMultiHitSkillFix", {0.05f, 0.15f, 0.25f}, false, true, false, {kNormal, kNormal, kBroken}},
        {"fixed: big without the broken hit", "Skills/DelayMultiHitSkillFix", {0.05f, 0.25f}, true, false, false, {kNormal, kBig}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* area = AreaAtOpponent<MultiHitArea>(c.path, false);
        area->HitCheckTime = c.times;
        area->BigHitAtLast = c.bigHitAtLast;
        // BigHit exists only on DelayMultiHitSkillFix, so the cast leaves the plain areas alone.
        if (auto* fix = dynamic_cast<DelayMultiHitSkillFix*>(area)) fix->BigHit = c.brokenLast;
        area->StartSkill(player);
        // Set after StartSkill and still in time, since the first moment of that case comes at 0.1
        // s. The first index serves the ordinary hits and the second the big last one.
        if (c.superHits) area->SetHitDataIndex(HitDataIndexName::SUPER_ATK_PUSH, HitDataIndexName::SUPER_ATK_2);
        EXPECT_EQ(HitsOver(npc, 60), c.hits);
        // HP is refilled so the losses do not add up over the cases until the opponent dies.
        npc->SetHP(1000);
        Tick(60);
    }
}

TEST_F(TimedAreaTest, AreasLiveTheirScheduleTrackOrFixedLife) {
    struct Case {
        const char* name;
        const char* path;
        std::vector<float> times;
        bool fixedLife;
        bool skeleton;
        float life;
    };
    // Without a skeleton the area outlives its last moment by 0.1 s: 0.5 gives 0.6, and an empty
    // list gives 0.1. A skeleton's track ends it at 0.4 s even with a moment still due at 0.9, and
    // the fixed life is 4 s whatever the schedule.
    const std::vector<Case> cases = {
        {"up to the last moment", "Skills/DelayMultiHitSkill", {0.1f, 0.5f}, false, false, 0.6f},
        {"a fixed life", "Skills/DelayMultiHitSkill", {0.1f, 0.5f}, true, false, 4},
        {"its skeleton's track", "Skills/DelayMultiHitSkill", {0.1f, 0.9f}, false, true, 0.4f},
        {"the fixed area's skeleton", "Skills/DelayMultiHitSkillFix", {0.05f, 0.9f}, false, false, 0.4f},
        {"no moments at all", "Skills/DelayMultiHitSkill", {}, false, false, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* area = AreaAtOpponent<MultiHitArea>(c.path, false);
        area->HitCheckTime = c.times;
        if (auto* flurry = dynamic_cast<DelayMultiHitSkill*>(area)) flurry->isFixedLife = c.fixedLife;
        if (c.skeleton) AddSkeleton(area);
        area->StartSkill(player);
        // The reference turns false once the area is destroyed, which the plain pointer could not
        // show.
        engine::Ref<MultiHitArea> alive(area);
        float start = engine::Time::time();
        ASSERT_TRUE(TickUntil([&] { return !alive; }, 600));
        EXPECT_NEAR(engine::Time::time() - start, c.life, 2 * kFrameStep);
        npc->SetHP(1000);
    }
    // Counted over all cases, so the four areas that have moments must not log this warning.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Multi-hit area without hit moments"), 1);
}

TEST_F(TimedAreaTest, AreaSwallowsBlastsAndAtABeamReportsAndStopsThatMoment) {
    player->ChangeState(player->ultimateSkillState);
    Tick();
    auto* area = AreaAtOpponent<DelayMultiHitSkill>("Skills/DelayMultiHitSkill", false);
    area->HitCheckTime = {0.1f, 0.4f};
    // The area stands 10 left of the opponent, so this point is 10 to its right. Beam and blast
    // share it, and both are in reach of every test the area makes.
    engine::Vector3 at = area->transform()->position() + engine::Vector3{20, 0, 0};
    auto* beam = Obstacle<StandInBeam>(kKiBeamTag, at);
    auto* blast = Obstacle<CountingBlast>(kKiBlastTag, at);
    area->StartSkill(player);
    // Twelve frames are 0.2 s, past the moment at 0.1 but short of the one at 0.4. In that one
    // test the fighter is hit, then the beam ends the move and the rest is skipped, so the blast
    // is left over.
    EXPECT_EQ(HitsOver(npc, 12), std::vector<int>{kNormal}) << "the fighter came first";
    EXPECT_EQ(State(player), S::IdleStateID) << "the beam ended the move";
    EXPECT_EQ(blast->swallowed, 0) << "nothing more at that moment";
    // With the beam gone, the test at 0.4 s can get as far as the blast and swallow it.
    app->Destroy(beam->gameObject());
    EXPECT_EQ(HitsOver(npc, 30), std::vector<int>{kBig}) << "the later moment still tests";
    EXPECT_EQ(blast->swallowed, 1);
}

TEST_F(TimedAreaTest, AreaEndsWithItsDeadVictimAndTellsTheUltimate) {
    player->ChangeState(player->ultimateSkillState);
    Tick();
    npc->SetHP(5);
    auto* area = AreaAtOpponent<DelayMultiHitSkill>("Skills/DelayMultiHitSkill", false);
    area->AutoDestroyIfEnemyDie = true;
    area->StartSkill(player);
    engine::Ref<DelayMultiHitSkill> alive(area);
    ASSERT_TRUE(TickUntil([&] { return !alive; }, 30));
    EXPECT_TRUE(npc->isDead());
    // Only leaving the ultimate state is checked, not which state the player goes to.
    EXPECT_NE(State(player), S::UltimateSkillStateID) << "the move heard of it";
}

TEST_F(TimedAreaTest, FinalAnimationKeepsTheOwnerUnhittableUntilItPlays) {
    struct Case {
        const char* name;
        bool opponentInside;
        bool destroyEarly;
        bool bodyAtEnd;
    };
    // The final animation needs a fighter hit at the last moment, 0.3 s. Without one it does not
    // play and the hurt box stays off, while an area destroyed after its first frame gives the box
    // back without playing it.
    const std::vector<Case> cases = {
        {"the final animation gives it back", true, false, true},
        {"no fighter at the last moment: still off", false, false, false},
        {"removed early: given back", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Vector3 at = c.opponentInside ? Position(npc) - engine::Vector3{10, 0, 0} : engine::Vector3{-100, 60, 0};
        auto* area = Spawn<DelayMultiHitSkill>("Skills/DelayMultiHitSkill", player, at, {1, 0}, false);
        area->HitCheckTime = {0.1f, 0.3f};
        area->isPlayAnimFinal = true;
        area->finalAnim = "skill_strike_final";
        area->timeToPlayAnimFinal = 0.2f;
        AddSkeleton(area);
        area->StartSkill(player);
        engine::Ref<DelayMultiHitSkill> alive(area);
        Tick();
        EXPECT_FALSE(player->bodyCollider()->enabled());
        if (c.destroyEarly) app->Destroy(area->gameObject());
        Tick(60);
        EXPECT_EQ(player->bodyCollider()->enabled(), c.bodyAtEnd);
        // The case without a fighter ends with the hurt box off, so it is switched on by hand
        // before the next one.
        player->bodyCollider()->SetEnabled(true);
        if (alive) app->Destroy(alive->gameObject());
        npc->SetHP(1000);
        Tick();
    }
}

TEST_F(TimedAreaTest, AreaKeepsItsOffsetFromTheTargetItFollows) {
    auto* area = AreaAtOpponent<DelayMultiHitSkill>("Skills/DelayMultiHitSkill");
    // The depth is changed before FollowHitTarget, so the area already differs from its target in
    // z when it starts to follow. Afterwards x and y move with the target and z keeps its 3.
    area->transform()->SetPosition(area->transform()->position() + engine::Vector3{0, 0, 3});
    area->FollowHitTarget(npc->transform());
    engine::Vector3 offset = area->transform()->position() - Position(npc);
    npc->physicHandler->Teleport({60, kStandY + 10});
    Tick();
    engine::Vector3 at = area->transform()->position();
    EXPECT_NEAR(at.x, Position(npc).x + offset.x, 1e-3);
    EXPECT_NEAR(at.y, Position(npc).y + offset.y, 1e-3);
    EXPECT_FLOAT_EQ(at.z, 3) << "its depth stays";
}

TEST_F(TimedAreaTest, ExplosionTestsOnceAtItsTimeAsWideAsItsColliderAndLivesItsTime) {
    struct Case {
        float checkHitTime, destroyTime;
    };
    for (Case c : {Case{0.3f, 1.2f}, Case{0.5f, 0.5f}}) {
        SCOPED_TRACE(c.checkHitTime);
        // Its collider's radius (20) falls short of the fighter; the full width reaches it.
        auto* blast = Spawn<ExplosionSkill>("Skills/ExplosionSkill", player, Position(npc) - engine::Vector3{35, 0, 0}, {1, 0}, false);
        blast->checkHitTime = c.checkHitTime;
        blast->DestroyTime = c.destroyTime;
        EXPECT_FLOAT_EQ(blast->TestRadius(), 40);
        blast->StartSkill(player);
        engine::Ref<ExplosionSkill> alive(blast);
        int hp = HP(npc);
        float hitAt = -1, start = engine::Time::time();
        ASSERT_TRUE(TickUntil([&] {
            // Stores only the first loss. A second test would show in the total below, which must
            // equal one big hit.
            if (hitAt < 0 && HP(npc) != hp) hitAt = engine::Time::time() - start;
            return !alive;
        }, 300));
        EXPECT_EQ(hp - HP(npc), kBig) << "one test, one big hit";
        EXPECT_NEAR(hitAt, c.checkHitTime, 2 * kFrameStep);
        // The blast lives at least one frame past its test. With 0.3 and 1.2 the life is 1.2 s,
        // and with both at 0.5 the test still runs and the blast goes a frame later.
        EXPECT_NEAR(engine::Time::time() - start, std::max(c.destroyTime, c.checkHitTime + kFrameStep), 2 * kFrameStep);
        npc->SetHP(1000);
    }
}

// IsOnHit is a static flag shared by both teams. A water blast that hits sets it, which silences
// later blasts, and a critical strike clears it when it starts.
TEST_F(TimedAreaTest, WaterBlastIsSilencedUntilTheNextCriticalStrikeOfEitherTeam) {
    auto water = [&](BaseCharacter* owner, BaseCharacter* at) {
        return Spawn<BulletWaterExplosion>("Skills/BulletWaterExplosion", owner, Position(at), {1, 0});
    };
    water(player, npc);
    EXPECT_EQ(HitsOver(npc, 10), std::vector<int>{kBig}) << "once, hard";
    EXPECT_TRUE(CriticalHitSkillControl::IsOnHit);
    water(npc, player);
    EXPECT_TRUE(HitsOver(player, 10).empty()) << "silenced, whatever its team";

    // The computer's critical strike on the player breaks once and lets water hit again.
    engine::Ref<CriticalHitSkillControl> strike(Spawn<CriticalHitSkillControl>("Skills/CriticalHitSkillControl", npc, Position(player), {-1, 0}));
    EXPECT_FALSE(CriticalHitSkillControl::IsOnHit);
    std::vector<int> hits = HitsOver(player, 10);
    // Only the sum is compared, so it does not matter whether the strike and the blast land in the
    // same frame. The computer's blast was still there, waiting, and hits as soon as the flag is
    // cleared.
    EXPECT_EQ(std::accumulate(hits.begin(), hits.end(), 0), kBroken + kBig) << "the strike, and the waiting blast";
    ASSERT_TRUE(TickUntil([&] { return !strike; }, 240)) << "it goes at the end of the owner's animation";
    // The waiting blast set the flag again when it hit, so this new one is silenced.
    water(player, npc);
    EXPECT_TRUE(HitsOver(npc, 10).empty());
}

}  // namespace
