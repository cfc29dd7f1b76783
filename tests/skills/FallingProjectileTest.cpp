// Falling and bursting projectiles on the test floor: firework volleys, the fire rain, the blast ring's hits
// and its end report, the three flights of the explosion blast and the snowball with and without its finish.

#include "SkillFloor.h"

#include "engine/core/Application.h"
#include "skills/BulletSnow.h"
#include "skills/ExplosionBlast.h"
#include "skills/ExplosionSkill.h"
#include "skills/Firework.h"
#include "skills/KillSelf.h"
#include "skills/SkillRainFire.h"

#include <algorithm>
#include <string>

namespace {

using namespace skilltest;
using S = StateID;

// Several skills here keep static state or leave explosions behind, so the tests reset the flags
// and remove leftovers between cases as well as between tests.
class FallingProjectileTest : public SkillFloor {
protected:
    void SetUp() override {
        // The volley's shared time is static and would outlive a test. It is cleared before the
        // floor is set up, so the first firework of each test opens its own volley.
        Firework::ResetForBattle();
        SkillFloor::SetUp();
    }

    // Pass start as false when a test has to change the skill's fields first, then call StartSkill
    // by hand.
    template <typename Skill>
    Skill* Make(const char* path, engine::Vector3 at, bool start = true) {
        return Spawn<Skill>(path, player, at, {1, 0}, start);
    }

    template <typename T>
    void RemoveAll() {
        for (auto* left : app->FindObjectsOfType<T>()) app->Destroy(left->gameObject());
    }

    // The height is an absolute y, not an offset from the player. Only x is relative, 10 units
    // ahead.
    engine::Vector3 AbovePlayer(float height) const { return {Position(player).x + 10, height, 0}; }
};

// Three fireworks within a second share the first one's dive time; one started more than 3 s after that
// time opens a new volley.
TEST_F(FallingProjectileTest, FireworksOfAVolleyDiveTogether) {
    float first = engine::Time::time();
    std::vector<engine::Ref<Firework>> volley;
    for (int i = 0; i < 3; ++i) {
        volley.emplace_back(Make<Firework>("Skills/Firework", AbovePlayer(20)));
        // The fireworks start at about 0, 0.33 and 0.67 s, yet the shared time must stay at first
        // + 1.5 s. If each one set its own, the third would move it to about first + 2.17 s.
        EXPECT_NEAR(Firework::sSyncTime, first + 1.5f, 1e-4f) << "firework " << i;
        Tick(20);
    }
    std::vector<float> hitTimes;
    for (int i = 0; i < 200; ++i) {
        int hp = HP(npc);
        Tick();
        // Only drops in HP count, and the time is read after the tick that caused them.
        if (HP(npc) < hp) hitTimes.push_back(engine::Time::time());
    }
    ASSERT_FALSE(hitTimes.empty());
    EXPECT_GE(hitTimes.front(), first + 1.5f) << "nobody dives before the volley's time";
    EXPECT_LT(hitTimes.back() - hitTimes.front(), 0.5f) << "the dives land together";
    EXPECT_TRUE(std::none_of(volley.begin(), volley.end(), [](const auto& f) { return bool(f); }));
    // By the end of this wait 60 + 200 + 240 = 500 frames have passed, about 8.3 s. That is well
    // beyond the shared time plus 3 s, at 4.5 s, so the next firework cannot join the old volley.
    Tick(240);
    float later = engine::Time::time();
    Make<Firework>("Skills/Firework", AbovePlayer(20));
    EXPECT_NEAR(Firework::sSyncTime, later + 1.5f, 1e-4f) << "a new volley";
}

TEST_F(FallingProjectileTest, FireworkThatMeetsABlastOrABeamExplodesHarmlessly) {
    for (const char* tag : {kKiBlastTag, kKiBeamTag}) {
        SCOPED_TRACE(tag);
        // The obstacle is placed on the firework's spawn point, so contact comes at once and far
        // from the fighter. Three frames are enough to see the end of it.
        auto* obstacle = Obstacle<CountingBlast>(tag, AbovePlayer(20));
        engine::Ref<Firework> rocket(Make<Firework>("Skills/Firework", AbovePlayer(20)));
        EXPECT_TRUE(HitsOver(npc, 3).empty());
        EXPECT_FALSE(rocket);
        EXPECT_EQ(obstacle->swallowed, 0) << "the blast stays";
        app->Destroy(obstacle->gameObject());
        Tick();
    }
}

TEST_F(FallingProjectileTest, FireRainFallsAndLeavesItsExplosionBelowTheGroundLine) {
    struct Case {
        const char* name;
        float height;
        int framesAtMost;
    };
    // From 80 the fall may take up to 60 frames. From 3 the explosion has to appear on the very
    // first tick.
    const std::vector<Case> cases = {{"from high", 80, 60}, {"already below the line: its first frame", 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<SkillRainFire> fire(Make<SkillRainFire>("Skills/SkillRainFire", AbovePlayer(c.height)));
        // The spawn point was given relative to the player, so this shows that starting the skill
        // moved it to an x within 21 units of the opponent.
        EXPECT_LE(std::abs(fire->transform()->position().x - Position(npc).x), 21) << "near the opponent";
        int frames = 0;
        // The loop stops when the fall ends, not when the object goes, because the fire outlives
        // its landing by its finish. The cap of 120 lies above both limits, so a fall that is too
        // slow fails the check below instead of hanging.
        while (fire && fire->IsMoving() && frames < 120) {
            Tick();
            ++frames;
        }
        EXPECT_LE(frames, c.framesAtMost);
        // Counted right after landing, before the explosion has had time to finish and disappear.
        EXPECT_EQ(app->FindObjectsOfType<ExplosionSkill>().size(), 1u);
        Tick(60);
        EXPECT_FALSE(fire) << "gone after its finish";
        RemoveAll<ExplosionSkill>();
        npc->SetHP(1000);
        Tick();
    }
}

TEST_F(FallingProjectileTest, BlastRingHitsTwiceThenBigAndReportsOnceGrown) {
    player->ChangeState(player->ultimateSkillState);
    Tick();
    // Created unstarted so that its target time and radius can be read before the start puts it to
    // work.
    auto* ring = Make<KillSelf>("Skills/KillSelf", Position(npc) - engine::Vector3{5, 0, 0}, false);
    float targetTime = ring->targetTime, targetRadius = ring->targetRadius;
    ring->StartSkill(player);
    float start = engine::Time::time();
    std::vector<int> hits;
    std::vector<float> times;
    float reported = 0;
    // Zero stands for no report yet. That works because the clock is already past zero after the
    // ticks above.
    for (int i = 0; i < 120 && !reported; ++i) {
        int hp = HP(npc);
        Tick();
        if (HP(npc) != hp) {
            hits.push_back(hp - HP(npc));
            times.push_back(engine::Time::time());
        }
        // Leaving the ultimate state is taken as the ring's end report, since nothing else in this
        // test ends the move.
        if (State(player) != S::UltimateSkillStateID) reported = engine::Time::time();
    }
    EXPECT_EQ(hits, (std::vector<int>{kNormal, kNormal, kBig}));
    ASSERT_EQ(times.size(), 3u);
    // Only the first gap is held to the interval. The big hit that follows comes by its own rule.
    EXPECT_GE(times[1] - times[0], KillSelf::kHitInterval - 1e-4f);
    EXPECT_GT(reported - start, targetTime) << "the end comes once its time has passed";
    // Time is sampled once per frame, so the report may be seen up to two frames late.
    EXPECT_LT(reported - start, targetTime + 2 * kFrameStep);
    EXPECT_EQ(ring->Radius(), targetRadius) << "it has grown";
}

TEST_F(FallingProjectileTest, ExplosionBlastFliesItsWayAndBurstsAtTheFighterOrOnItsTimer) {
    struct Case {
        const char* name;
        bool randomY, randomX, curve;
        float height;
        ExplosionBlast::Mode mode;
        bool explodes;  // within three seconds
    };
    const std::vector<Case> cases = {
        {"straight at the fighter", false, false, false, 20, ExplosionBlast::Mode::Straight, true},
        {"straight over the fighter: never", false, false, false, 90, ExplosionBlast::Mode::Straight, false},
        {"curving onto the fighter", true, false, true, 40, ExplosionBlast::Mode::Curve, true},
        {"falling, off the top of the view: its timer", false, true, false, 400, ExplosionBlast::Mode::Falling, true},
        {"falling with a random height too: still its timer", true, true, false, 400, ExplosionBlast::Mode::Falling, true},
    };
    // The flags choose the flight. RandomXPos gives Falling whatever RandomYPos says, as the last
    // two cases show, and RandomYPos with isMoveBezier gives Curve. With none of them set the
    // flight is Straight.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* blast = Make<ExplosionBlast>("Skills/ExplosionBlast", AbovePlayer(c.height), false);
        blast->RandomYPos = c.randomY;
        blast->RandomXPos = c.randomX;
        blast->isMoveBezier = c.curve;
        // Equal limits leave the random height a single possible value, so the run is repeatable.
        blast->MinYPos = blast->MaxYPos = 0;
        // The falling cases are slow and start at 400, so the one-second timer runs out long
        // before the blast could come down. The others are fast enough to reach the fighter.
        blast->moveSpeed = c.randomX ? 10 : 200;
        blast->timeToDestroy = 1;
        EXPECT_EQ(blast->FlightMode(), c.mode);
        blast->StartSkill(player);
        engine::Ref<ExplosionBlast> alive(blast);
        int frames = 0;
        // 180 frames are the three seconds that the explodes field speaks of.
        while (alive && frames < 180) {
            Tick();
            ++frames;
        }
        // Counted before the long wait below, so only explosions within those three seconds
        // matter. The blast that passes over the fighter must have left none.
        EXPECT_EQ(app->FindObjectsOfType<ExplosionSkill>().size(), c.explodes ? 1u : 0u);
        if (c.mode == ExplosionBlast::Mode::Falling) {
            EXPECT_NEAR(frames * kFrameStep, 1, 2 * kFrameStep);
        }
        Tick(400);
        EXPECT_FALSE(alive) << "no blast stays for ever";
        RemoveAll<ExplosionSkill>();
        npc->SetHP(1000);
        Tick();
    }
}

TEST_F(FallingProjectileTest, SnowballHitsOnlyWithItsFinish) {
    struct Case {
        const char* name;
        bool playAnim;
        float height;
        std::vector<int> hits;
    };
    const std::vector<Case> cases = {
        {"with its finish: the broken hit and its explosion", true, 20, {kBroken, kBig}},
        {"without: it vanishes at contact", false, 20, {}},
        {"without, spawned above the body centre: gone at once", false, 80, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is static and stays set after a case with a finish, so it is cleared for each
        // case to make the check below meaningful.
        BulletSnow::IsHitEnemy = false;
        // The high case starts straight above the body centre, while the others start ahead of the
        // player and have to travel.
        engine::Vector3 at = c.height > 50 ? engine::Vector3{npc->bodyCollider()->bounds().center.x, c.height, 0} : AbovePlayer(c.height);
        auto* snow = Make<BulletSnow>("Skills/BulletSnow", at, false);
        snow->isPlayAnim = c.playAnim;
        snow->StartSkill(player);
        engine::Ref<BulletSnow> alive(snow);
        std::vector<int> hits = HitsOver(npc, 120);
        // The broken hit and the explosion may land in either order. Sorting removes that, so the
        // expected lists must be written in ascending order.
        std::sort(hits.begin(), hits.end());
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(BulletSnow::IsHitEnemy, c.playAnim);
        Tick(300);
        EXPECT_FALSE(alive);
        RemoveAll<ExplosionSkill>();
        npc->SetHP(1000);
        Tick();
    }
}

// A snowball spawned on the body centre has no journey: it sits there instead of dividing by zero.
TEST_F(FallingProjectileTest, SnowballWithNoJourneySitsOnItsTarget) {
    engine::Vector3 centre = npc->bodyCollider()->bounds().center;
    auto* snow = Make<BulletSnow>("Skills/BulletSnow", {centre.x, centre.y, 0}, false);
    // Without the random offset the target is the exact body centre, which is also the spawn
    // point, so the distance is zero.
    snow->valuePointRandom = 0;
    snow->StartSkill(player);
    engine::Ref<BulletSnow> alive(snow);
    Tick();
    ASSERT_TRUE(alive);
    // A division by that zero distance would leave NaN or infinity in the position, and this
    // catches both.
    EXPECT_TRUE(std::isfinite(alive->transform()->position().x));
    EXPECT_NEAR(alive->transform()->position().y, centre.y, 1e-3f);
}

}  // namespace
