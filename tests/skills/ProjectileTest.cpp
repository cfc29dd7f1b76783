// Straight and homing projectiles on the test floor: KI blasts against what they meet, the ultimate blast,
// grinding and single-hit shots, the curve and its continuation, homing then curving, the diving blast, the
// star ball and the aim that falls back on the owner's facing.

#include "SkillFloor.h"

#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "fighters/HitboxArea.h"
#include "skills/BulletMoveAroundEnemySkill.h"
#include "skills/BulletMoveBezierSkill.h"
#include "skills/BulletMoveForward.h"
#include "skills/DelayMultiHitSkill.h"
#include "skills/ExplosionSkill.h"
#include "skills/KiBlast.h"
#include "skills/StarDustSkill.h"
#include "skills/UltimateKiBlast.h"
#include "skills/UltimateKiBlastOnGround.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace skilltest;

// The shots are mostly created unstarted, configured through their public fields, and only then
// started. The cases share one floor, so each removes its obstacles and leftover shots before the
// next.
class ProjectileTest : public SkillFloor {
protected:
    // A shot of the player's a little ahead of it, flying at the computer's fighter.
    template <typename Shot>
    Shot* Throw(const char* path, float ahead = 14, bool start = true) {
        // The shot starts 4 units above the player's position and, by default, 14 ahead of it.
        return Spawn<Shot>(path, player, Position(player) + engine::Vector3{ahead, 4, 0}, {1, 0}, start);
    }

    // Ticks until the object is gone or the frames run out; the frames it lived.
    template <typename T>
    int TicksWhileAlive(T* object, int frames) {
        // The result equals the frame limit if the object is still alive at the end, so a caller
        // proves that it ended by checking for less than the limit.
        engine::Ref<T> alive(object);
        int lived = 0;
        while (alive && lived < frames) {
            Tick();
            ++lived;
        }
        return lived;
    }
};

TEST_F(ProjectileTest, KiBlastEndsAtWhatItMeetsAndHurtsOnlyFighters) {
    struct Case {
        const char* name;
        const char* tag;  // of the obstacle on the way; none: the fighter itself
        int swallowed;    // of an obstacle blast
        int damage;       // to the computer's fighter
    };
    const std::vector<Case> cases = {
        {"another blast: both go", kKiBlastTag, 1, 0},
        {"a beam: it goes, harmless", kKiBeamTag, 0, 0},
        {"a wall of the skill layer", "Untagged", 0, 0},
        {"the fighter: the normal move's hit", nullptr, 0, kNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The obstacle stands 30 ahead and the shot starts at 14, so the shot meets it before the
        // fighter. A null tag leaves the way clear.
        CountingBlast* obstacle = c.tag ? Obstacle<CountingBlast>(c.tag, Position(player) + engine::Vector3{30, 0, 0}) : nullptr;
        // Damage is measured against the HP at the start of the case, so it need not be restored
        // in between.
        int hp = HP(npc);
        auto* blast = Throw<KiBlast>("Skills/KiBlast");
        EXPECT_LT(TicksWhileAlive(blast, 60), 60) << "it ended at its first contact";
        // A hit that arrived just after the blast ended would still be counted.
        Tick(2);
        EXPECT_EQ(hp - HP(npc), c.damage);
        if (obstacle) {
            // Only another blast is swallowed. The beam and the plain wall end the shot but are
            // not told to go themselves.
            EXPECT_EQ(obstacle->swallowed, c.swallowed);
            app->Destroy(obstacle->gameObject());
        }
        Tick();
    }
}

TEST_F(ProjectileTest, KiBlastThatMeetsNothingGoesAfterItsLife) {
    // Starts 80 units up and flies upward, so nothing is in its way and only its life can end it.
    auto* blast = Spawn<KiBlast>("Skills/KiBlast", player, Position(player) + engine::Vector3{0, 80, 0}, {0, 1});
    float life = blast->lifeTime;
    // The limit of 400 frames, about 6.7 s, has to stay above the blast's life, or the count would
    // be cut short.
    EXPECT_NEAR(TicksWhileAlive(blast, 400) * kFrameStep, life, 0.05f);
}

TEST_F(ProjectileTest, UltimateBlastHitsOnceWithItsChosenHitOrSwallowsABlast) {
    struct Case {
        const char* name;
        bool useHitHard;
        bool blastOnTheWay;
        int damage;
    };
    const std::vector<Case> cases = {
        {"normal hit", false, false, kNormal},
        {"hard hit", true, false, kBig},
        {"a blast on the way: swallowed, the shot goes with it", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingBlast* small = c.blastOnTheWay ? Obstacle<CountingBlast>(kKiBlastTag, Position(player) + engine::Vector3{35, 0, 0}) : nullptr;
        // The choice of hit is made before the start, so the shot is created unstarted.
        auto* shot = Throw<UltimateKiBlast>("Skills/UltimateKiBlast", 14, false);
        shot->useHitHard = c.useHitHard;
        shot->StartSkill(player);
        // No damage means an empty list, not a list holding a zero. The exact comparison also
        // rules out a second hit.
        EXPECT_EQ(HitsOver(npc, 60), c.damage ? std::vector<int>{c.damage} : std::vector<int>{});
        if (small) {
            EXPECT_EQ(small->swallowed, 1);
            app->Destroy(small->gameObject());
        }
        EXPECT_TRUE(app->FindObjectsOfType<UltimateKiBlast>().empty());
        Tick();
    }
}

// A second fighter's hurt area where the computer's fighter stands (the player's own, moved onto the skill
// layer so the blast sees it): the blast reaches both in one frame and hurts only one.
TEST_F(ProjectileTest, UltimateBlastOnTwoFightersHurtsOnlyTheFirst) {
    engine::GameObject* area = app->CreateGameObject("SecondFighter");
    area->SetLayer(engine::LayerMask::NameToLayer("SKILL"));
    area->AddComponent<engine::BoxCollider2D>()->SetSize({10, 60});
    // The hurt area belongs to the player, so a hit on it would lower the player's HP.
    area->AddComponent<HitboxArea>()->parent = player;
    area->transform()->SetPosition(Position(npc));
    int hpPlayer = HP(player), hpNpc = HP(npc);
    auto* shot = Throw<UltimateKiBlast>("Skills/UltimateKiBlast");
    EXPECT_LT(TicksWhileAlive(shot, 60), 60);
    Tick(2);
    // The two losses are added because which fighter comes first in the results is not fixed. The
    // sum must be a single normal hit, and a blast that hurt both would give two.
    EXPECT_EQ((hpPlayer - HP(player)) + (hpNpc - HP(npc)), kNormal);
}

TEST_F(ProjectileTest, GrindingShotSlowsOnceHitsThreeTimesThenBigAndPassesThrough) {
    auto* shot = Throw<BulletMoveForward>("Skills/BulletMoveForward", 14, false);
    // Grinding needs both flags: one for repeated hits, one for the slowdown.
    shot->isMultiHit = shot->isBulletSlow = true;
    shot->numHit = 3;
    shot->timeToHit = 0.15f;
    shot->StartSkill(player);
    // The full speed is read before the first tick, while the shot has not yet touched anything.
    float full = shot->moveSpeed, spacing = shot->timeToHit;
    engine::Ref<BulletMoveForward> alive(shot);
    std::vector<int> hits;
    std::vector<float> times, speeds;
    for (int i = 0; i < 240 && alive; ++i) {
        int hp = HP(npc);
        Tick();
        if (HP(npc) != hp) {
            hits.push_back(hp - HP(npc));
            times.push_back(engine::Time::time());
        }
        if (alive) speeds.push_back(alive->CurrentSpeed());
    }
    EXPECT_EQ(hits, (std::vector<int>{kNormal, kNormal, kNormal, kBig}));
    // Four hits give i the values 1 and 2, the two gaps between the three small hits. The gap
    // before the big one is not held to the spacing.
    for (std::size_t i = 1; i + 1 < times.size(); ++i) EXPECT_GT(times[i] - times[i - 1], spacing - 1e-4f);
    EXPECT_GT(std::count(speeds.begin(), speeds.end(), full * 0.125f), 0) << "an eighth while grinding";
    // Slowing again at a later hit would multiply by an eighth once more, giving 1/64 of full
    // speed. Any speed below the first eighth therefore fails.
    EXPECT_EQ(std::count_if(speeds.begin(), speeds.end(), [&](float s) { return s < full * 0.125f - 1e-3f; }), 0)
        << "slowed once, not again";
    EXPECT_EQ(speeds.back(), full) << "full speed after the big hit, flying on";
}

TEST_F(ProjectileTest, SingleHitShotStopsOnAFighterOrLosesItsHitOnAnythingElse) {
    struct Case {
        const char* name;
        bool wallFirst;
        bool moveAcross;
        int damage;
        bool stopsThere;
    };
    const std::vector<Case> cases = {
        {"stops on the fighter", false, false, kNormal, true},
        {"passes through the fighter", false, true, kNormal, false},
        {"a wall first: harmless after", true, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingBlast* wall = c.wallFirst ? Obstacle<CountingBlast>("Untagged", Position(player) + engine::Vector3{35, 0, 0}) : nullptr;
        auto* shot = Throw<BulletMoveForward>("Skills/BulletMoveForward", 14, false);
        // With multi-hit off the shot has a single hit to give. A wall uses it up without stopping
        // the shot, which is why the last case deals no damage and is still flying.
        shot->isMultiHit = false;
        shot->isScale = false;
        shot->isMoveAcross = c.moveAcross;
        shot->StartSkill(player);
        engine::Ref<BulletMoveForward> alive(shot);
        EXPECT_EQ(HitsOver(npc, 90), c.damage ? std::vector<int>{c.damage} : std::vector<int>{});
        // The Ref is empty only if the shot ended, so this compares its end with the expected one.
        EXPECT_EQ(!alive, c.stopsThere);
        if (wall) app->Destroy(wall->gameObject());
        // Shots that passed through are still in flight and would be on the floor in the next
        // case.
        for (auto* left : app->FindObjectsOfType<BulletMoveForward>()) app->Destroy(left->gameObject());
        Tick();
    }
}

TEST_F(ProjectileTest, CurvePointsRunOnPastTheirEnd) {
    const engine::Vector2 p0{0, 0}, p1{10, 20}, p2{20, 0};
    struct Case {
        float t;
        engine::Vector2 point;
    };
    // The parameter is not clamped to 1. At t = 1.5 the weights of p1 and p2 are 2 * 1.5 * -0.5 =
    // -1.5 and 1.5 * 1.5 = 2.25, so the point is (-15 + 45, -30 + 0) = (30, -30).
    const std::vector<Case> cases = {{0, {0, 0}}, {0.5f, {10, 10}}, {1, {20, 0}}, {1.5f, {30, -30}}};
    for (const Case& c : cases) {
        engine::Vector3 at = BaseSkill::BezierPoint(p0, p1, p2, c.t);
        EXPECT_NEAR(at.x, c.point.x, 1e-4f) << c.t;
        EXPECT_NEAR(at.y, c.point.y, 1e-4f) << c.t;
    }
}

// In curve mode a shot that misses (the opponent has no hurt area) flies on along the curve past its end.
TEST_F(ProjectileTest, CurvingShotThatMissesFliesOnPastTheTarget) {
    auto* shot = Throw<BulletMoveBezierSkill>("Skills/BulletMoveBezierSkill", 14, false);
    shot->isMoveBezier = true;
    shot->moveSpeed = 1.5f;
    shot->timeToAction = 0;
    // Switching off the object that carries the body collider leaves nothing to hit, while the
    // fighter still has a position to aim at. It is done before the start so that no contact can
    // come first.
    npc->bodyCollider()->gameObject()->SetActive(false);
    shot->StartSkill(player);
    engine::Ref<BulletMoveBezierSkill> alive(shot);
    Tick(90);  // its start animation, then a second of curve
    ASSERT_TRUE(alive);
    // A parameter above 1 lies past the curve's end point, so the shot did not stop there.
    EXPECT_GT(alive->CurveParameter(), 1.2f);
    EXPECT_GT(alive->transform()->position().x, Position(npc).x) << "past the opponent along the curve";
    Tick(300);
    EXPECT_FALSE(alive) << "and it goes after its life";
}

TEST_F(ProjectileTest, HomingShotWaitsHomesThenCurvesAndBurstsOnTheOpponent) {
    auto* shot = Throw<BulletMoveBezierSkill>("Skills/BulletMoveBezierSkill");
    ASSERT_FALSE(shot->isMoveBezier);
    // Read now because the shot will be gone by the end of the test.
    float homingTime = shot->timeToMoveBezier;
    engine::Ref<BulletMoveBezierSkill> alive(shot);
    engine::Vector3 start = shot->transform()->position();
    Tick(5);
    EXPECT_FALSE(shot->IsMoving()) << "its start animation and loop first";
    EXPECT_EQ(shot->transform()->position(), start);
    // This loop waits for the start animation to end. The cap stops a shot that never moves from
    // hanging the test, and the assertion after it then fails.
    int frames = 0;
    while (alive && !alive->IsMoving() && frames++ < 120) Tick();
    ASSERT_TRUE(alive && alive->IsMoving());
    int homing = 0;
    // Each pass is one frame of homing, and the loop also ends if the shot disappears early.
    while (alive && alive->IsHoming() && homing < 120) {
        Tick();
        ++homing;
    }
    EXPECT_NEAR(homing * kFrameStep, homingTime, 2 * kFrameStep) << "homes for its time";
    // Taken after the homing so that the difference below holds only the damage of the curve's
    // end.
    int hp = HP(npc);
    Tick(180);
    EXPECT_FALSE(alive) << "gone at the fighter";
    // Two normal hits and one broken hit, which shows that the burst lands in full once and is not
    // repeated.
    EXPECT_EQ(hp - HP(npc), 2 * kNormal + kBroken) << "its burst's flurry";
}

TEST_F(ProjectileTest, CirclingShotOnlyShowsItself) {
    auto* shot = Throw<BulletMoveAroundEnemySkill>("Skills/BulletMoveAroundEnemySkill");
    engine::Vector3 at = shot->transform()->position();
    engine::Ref<BulletMoveAroundEnemySkill> alive(shot);
    // 400 frames are over six seconds. In that time the shot neither hurts anyone nor runs out of
    // life.
    EXPECT_TRUE(HitsOver(npc, 400).empty());
    ASSERT_TRUE(alive) << "its state removes it";
    EXPECT_EQ(alive->transform()->position(), at);
}

TEST_F(ProjectileTest, DivingBlastLeavesItsAreaOnTheGround) {
    struct Case {
        const char* name;
        float height;
    };
    const std::vector<Case> cases = {{"from high: lands on the ground", 60}, {"from low: lands at its target", 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* blast = Spawn<UltimateKiBlastOnGround>("Skills/UltimateKiBlastOnGround", player,
                                                     {Position(player).x + 10, c.height, 0}, {1, 0});
        EXPECT_NEAR(blast->MoveDirection().Magnitude(), 1, 1e-4f);
        // Copied while the blast exists, because the landing point is checked after it has been
        // destroyed.
        float range = blast->randomRange;
        EXPECT_LT(TicksWhileAlive(blast, 300), 300);
        auto areas = app->FindObjectsOfType<DelayMultiHitSkill>();
        ASSERT_EQ(areas.size(), 1u);
        EXPECT_EQ(areas.front()->transform()->position().y, 0);
        // The target is spread by up to the random range around the opponent, and one more unit
        // allows for the last step of the dive.
        EXPECT_NEAR(areas.front()->transform()->position().x, Position(npc).x, range + 1);
        app->Destroy(areas.front()->gameObject());
        Tick();
    }
}

TEST_F(ProjectileTest, StarBallExplodesOnceOnTheFighterOrOnTheGround) {
    struct Case {
        const char* name;
        float height;
        bool level;
        int damage;  // the ball's normal hit and the child explosion's big hit
    };
    const std::vector<Case> cases = {
        {"aimed at the fighter", 30, false, kNormal + kBig},
        {"level at its height, over the fighter: nobody", 70, true, 0},
        {"level, low: the ground", 5, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int hp = HP(npc);
        auto* star = Spawn<StarDustSkill>("Skills/StarDustSkill", player, {Position(player).x + 10, c.height, 0}, {1, 0}, false);
        // With DirectionOPP off the aim loses its vertical part, so the ball keeps the height it
        // started at.
        star->DirectionOPP = !c.level;
        star->StartSkill(player);
        if (c.level) {
            EXPECT_EQ(star->MoveDirection().y, 0);
        }
        // Two seconds cover the flight, the contact and the child explosion, so the loss of HP
        // holds both hits.
        Tick(120);
        EXPECT_EQ(hp - HP(npc), c.damage);
        // The ball that flew over the fighter may still be alive, and an explosion may still be
        // playing. Either could reach into the next case.
        for (auto* left : app->FindObjectsOfType<StarDustSkill>()) app->Destroy(left->gameObject());
        for (auto* left : app->FindObjectsOfType<ExplosionSkill>()) app->Destroy(left->gameObject());
        npc->SetHP(1000);
        Tick();
    }
}

// A target on the spawn point, or straight above a level shot, leaves no direction: the owner's facing.
TEST_F(ProjectileTest, AimWithoutADirectionTakesTheOwnersFacing) {
    struct Case {
        const char* name;
        engine::Vector3 offset;  // target offset from the opponent's position
        bool level;
    };
    engine::Vector3 at{Position(npc).x, 40, 0};
    // In the first case the offset is the spawn point minus the opponent's position, so the target
    // lands back on the spawn point. In the second the target shares the opponent's x, so only
    // height separates it from the ball, and level flight drops that.
    const std::vector<Case> cases = {
        {"target on the spawn point", at - Position(npc), false},
        {"straight above, level flight", engine::Vector3{0, 80, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* star = Spawn<StarDustSkill>("Skills/StarDustSkill", player, at, {1, 0}, false);
        star->targetOffset = c.offset;
        star->DirectionOPP = !c.level;
        star->StartSkill(player);
        engine::Vector3 aim = star->MoveDirection();
        engine::Vector2 facing = player->GetAtkDirection();
        EXPECT_TRUE(std::isfinite(aim.x) && std::isfinite(aim.y));
        // Compared exactly, since the facing is expected to be taken over unchanged rather than
        // computed.
        EXPECT_EQ(aim.x, facing.x);
        EXPECT_EQ(aim.y, facing.y);
        app->Destroy(star->gameObject());
        Tick();
    }
}

TEST_F(ProjectileTest, MissingChildIsLoggedOnceAndTheShotEndsWithoutIt) {
    // Two shots with the same missing child: both must end normally, but only the first may write
    // the warning.
    for (int i = 0; i < 2; ++i) {
        auto* star = Spawn<StarDustSkill>("Skills/StarDustSkill", player, {Position(player).x + 10, 30, 0}, {1, 0}, false);
        // The name is replaced before the start, so the shot looks for a child that has no
        // template.
        star->HitSkill = "Skills/NoSuchChild";
        star->StartSkill(player);
        EXPECT_LT(TicksWhileAlive(star, 120), 120);
        npc->SetHP(1000);
        Tick(30);
    }
    // Matches the complete text, so a change to the wording of the message has to be made here
    // too.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Skill without the child it spawns: \"Skills/NoSuchChild\""), 1);
    // The message after the check is evaluated only on failure, when the list has at least one
    // entry, so front() is never called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
