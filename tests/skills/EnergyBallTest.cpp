// Energy balls on the test floor: grinding a fighter at a fraction of the speed, the big hit, the ways a ball
// ends its move, the pointer, the late start and the aim.

#include "SkillFloor.h"

#include "engine/core/Application.h"
#include "skills/EnergyBall.h"
#include "skills/EnergyBallSimple.h"
#include "skills/GhostSkill.h"
#include "skills/PointerEnergyBall.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace skilltest;
using S = StateID;

// Every test puts the player into its ultimate state before a ball exists, because the end of a
// ball is observed as the player's return to idle.
class EnergyBallTest : public SkillFloor {
protected:
    // The player's ultimate move running, and a ball of it on the way to the computer's fighter.
    template <typename Ball>
    Ball* Fire(const char* path, bool start = true) {
        player->ChangeState(player->ultimateSkillState);
        Tick();
        // With start false the ball is only created, which leaves the test free to set it up or to
        // watch it wait.
        return Spawn<Ball>(path, player, Position(player) + engine::Vector3{14, 0, 0}, {1, 0}, start);
    }

    // The two hit lists run in parallel, one entry per frame in which the fighter's HP changed.
    // The speeds have one entry per frame that the ball survived, so their indices do not match
    // those of the hits.
    struct Trace {
        std::vector<int> hits;
        std::vector<float> hitTimes;
        std::vector<float> speeds;  // while it lived
    };
    template <typename Ball>
    Trace Follow(Ball* ball, int frames) {
        Trace trace;
        engine::Ref<Ball> alive(ball);
        for (int i = 0; i < frames && alive; ++i) {
            // HP is compared across one tick, so two hits landing in the same frame would show up
            // as a single larger entry.
            int hp = HP(npc);
            Tick();
            if (HP(npc) != hp) {
                trace.hits.push_back(hp - HP(npc));
                trace.hitTimes.push_back(engine::Time::time());
            }
            // The tick may have destroyed the ball, so the Ref is tested again before its speed is
            // read.
            if (alive) trace.speeds.push_back(alive->CurrentSpeed());
        }
        return trace;
    }
};

TEST_F(EnergyBallTest, BallGrindsFiveSpacedHitsAtASixthOfItsSpeedThenTheBigHitAndFliesOn) {
    for (const char* path : {"Skills/EnergyBall", "Skills/EnergyBallSimple", "Skills/PointerEnergyBall"}) {
        SCOPED_TRACE(path);
        auto* ball = Fire<EnergyBall>(path);
        float full = ball->moveSpeed;
        Trace trace = Follow(ball, 240);
        EXPECT_EQ(trace.hits, (std::vector<int>{kNormal, kNormal, kNormal, kNormal, kNormal, kBig}));
        // With six hits, i runs from 1 to 4 and covers the four gaps between the five small hits.
        // The gap before the big hit is left out, as it follows no spacing rule here. The small
        // tolerance absorbs float rounding in the clock.
        for (std::size_t i = 1; i + 1 < trace.hitTimes.size(); ++i) EXPECT_GT(trace.hitTimes[i] - trace.hitTimes[i - 1], 0.15f - 1e-4f);
        // The count compares floats exactly, so it depends on the ball computing its slow speed to
        // the same value as full / 6.
        EXPECT_TRUE(std::count(trace.speeds.begin(), trace.speeds.end(), full / 6) > 0) << "slowed while grinding";
        EXPECT_EQ(trace.speeds.back(), full) << "and full speed after the big hit";
        EXPECT_EQ(State(player), S::IdleStateID) << "the big hit ended the move";
        // A ball that flew on may still be alive, and its hits would spill into the next path's
        // trace. Restoring HP and ticking half a second gives each path the same start.
        for (auto* left : app->FindObjectsOfType<EnergyBall>()) app->Destroy(left->gameObject());
        npc->SetHP(1000);
        Tick(30);
    }
}

// Another collider in the ball after the fighter in the results (a skill of no kind the ball knows) does not
// give the ball its speed back while the fighter still has hits due.
TEST_F(EnergyBallTest, BallStaysSlowWhileGrindingWhateverElseItOverlaps) {
    Obstacle<StandInBeam>("Untagged", Position(npc));
    auto* ball = Fire<EnergyBall>("Skills/EnergyBall");
    float full = ball->moveSpeed;
    Trace trace = Follow(ball, 240);
    EXPECT_EQ(trace.hits.size(), 6u);
    std::size_t slow = std::count(trace.speeds.begin(), trace.speeds.end(), full / 6);
    // Five hits have four gaps of 0.15 s, hence 0.6 s, or about 36 frames of 1/60 s. A ball that
    // regained its speed between hits would collect fewer slow frames than that.
    EXPECT_GT(slow, std::size_t(0.6f / kFrameStep)) << "slow through the five spaced hits";
}

TEST_F(EnergyBallTest, BallEndsTheMoveWhenItsOwnerIsHitOrItLeavesTheView) {
    struct Case {
        const char* name;
        bool hitOwner;
    };
    for (Case c : {Case{"owner hit", true}, Case{"left the view", false}}) {
        SCOPED_TRACE(c.name);
        auto* ball = Fire<EnergyBall>("Skills/EnergyBall");
        engine::Ref<EnergyBall> alive(ball);
        if (c.hitOwner) {
            Tick(3);
            // The three ticks before this let the ball get under way, so the hit interrupts a move
            // in progress rather than one just begun.
            player->OnGetHit(*player->GetHitData(HitDataIndexName::ATK_COMBO_1), Position(player));
        } else {
            npc->HideCharacter();  // nothing to hit on the way out
        }
        ASSERT_TRUE(TickUntil([&] { return !alive; }, 600));
        // Idle is expected only when the ball's own end finished the move. After a hit on the
        // owner the state is left unchecked, since the hit itself decides it.
        if (!c.hitOwner) {
            EXPECT_EQ(State(player), S::IdleStateID) << "the ball's end ended the move";
        }
        // Undoes what either case did to the fighters: visibility, position and state. The 40
        // ticks let that settle before the next ball is fired.
        npc->ShowCharacter();
        npc->transform()->SetPosition({30, kStandY, 0});
        player->ChangeState(player->idleState);
        Tick(40);
    }
}

TEST_F(EnergyBallTest, BallAtABeamReportsWithoutEndingItself) {
    auto* ball = Fire<EnergyBall>("Skills/EnergyBall");
    // The beam sits exactly on the ball, so they already overlap on the first tick.
    Obstacle<StandInBeam>(kKiBeamTag, ball->transform()->position());
    Tick();
    EXPECT_EQ(State(player), S::IdleStateID);
    EXPECT_FALSE(ball->IsEndSkill()) << "it keeps testing until its state removes it";
}

TEST_F(EnergyBallTest, LateBallWaitsAndGoesWhenItsOwnerLeavesTheUltimateFirst) {
    auto* ball = Fire<EnergyBall>("Skills/EnergyBall", false);
    // The ball gets its owner without being started, so it can notice the owner leaving the
    // ultimate state while it still waits.
    ball->ForceOwner(player);
    engine::Ref<EnergyBall> alive(ball);
    engine::Vector3 at = ball->transform()->position();
    Tick(5);
    ASSERT_TRUE(alive);
    EXPECT_EQ(ball->transform()->position(), at) << "unstarted, it waits";
    EXPECT_EQ(HP(npc), 1000);
    // Leaving the state before the start is what ends the waiting ball. It has two frames to go.
    player->ChangeState(player->idleState);
    Tick(2);
    EXPECT_FALSE(alive);
}

TEST_F(EnergyBallTest, PointerShowsOnlyWhileTheBallGrinds) {
    auto* ball = Fire<PointerEnergyBall>("Skills/PointerEnergyBall");
    // This raw pointer is read only while the ball is alive, which is why the loop breaks before
    // touching it once the Ref is empty.
    engine::GameObject* pointer = ball->HitEffect.get();
    ASSERT_NE(pointer, nullptr);
    engine::Ref<PointerEnergyBall> alive(ball);
    bool shownWhileGrinding = false;
    for (int i = 0; i < 240 && alive; ++i) {
        Tick();
        if (!alive) break;
        // Grinding is inferred from the speed: any value other than moveSpeed means the ball is
        // slowed.
        bool grinding = ball->CurrentSpeed() != ball->moveSpeed;
        EXPECT_EQ(pointer->activeSelf(), grinding) << "frame " << i;
        // The comparison above would also pass if the ball never slowed down, so this records that
        // at least one grinding frame showed the pointer.
        shownWhileGrinding = shownWhileGrinding || (grinding && pointer->activeSelf());
    }
    EXPECT_TRUE(shownWhileGrinding);
}

TEST_F(EnergyBallTest, ZeroAimFallsBackToTheOwnersFacing) {
    // The ball starts right on the opponent: no direction to take toward it.
    player->ChangeState(player->ultimateSkillState);
    Tick();
    auto* ball = Spawn<EnergyBall>("Skills/EnergyBall", player, Position(npc), {1, 0});
    engine::Vector2 facing = player->GetAtkDirection();
    EXPECT_FLOAT_EQ(ball->MoveDirection().x, facing.x);
    // Normalising a zero vector by its length would give 0/0, which is NaN. That is why a valid
    // number is checked as well as the facing.
    EXPECT_FALSE(std::isnan(ball->MoveDirection().y));
}

TEST_F(EnergyBallTest, GhostLandsOneBigHitAndGoes) {
    player->ChangeState(player->ultimateSkillState);
    Tick();
    auto* ghost = Spawn<GhostSkill>("Skills/GhostSkill", player, Position(player) + engine::Vector3{14, 0, 0}, {1, 0});
    engine::Ref<GhostSkill> alive(ghost);
    // Comparing the whole list proves both the size of the hit and that no second one followed
    // within the 120 frames.
    EXPECT_EQ(HitsOver(npc, 120), std::vector<int>{kBig});
    EXPECT_FALSE(alive);
    EXPECT_EQ(State(player), S::IdleStateID);
}

}  // namespace
