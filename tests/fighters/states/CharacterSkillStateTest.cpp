/*
 * Runs the fighter's normal, super and ultimate skill states and its hit reactions frame by frame,
 * checking when they end, what they cost and what they spawn. A test usually edits the level's
 * move data, loads it, enters a state through idle and then ticks. The spawned copies report back
 * through the records behind Skills() and Effects(), so timing, owner and position are read from
 * there and not from the state. KI and the record lists outlive a single table row, so the loops
 * reset them before the next entry.
 */
#include "StateFixture.h"

#include "engine/core/Time.h"
#include "fighters/BattleInformation.h"
#include "fighters/states/CharacterHitHardState.h"
#include "fighters/states/CharacterHitNormalState.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/CharacterNormalSkillState.h"
#include "fighters/states/CharacterSuperSkillState.h"
#include "fighters/states/CharacterUltimateSkillState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace statetest {
namespace {

using S = StateID;

// Start() puts the fighters on the floor before each test body, so the helpers can rely on player
// and its states being there.
class SkillStateTest : public StateTest {
protected:
    void SetUp() override { Start(); }
    // Hands out the live power data by reference: an edit stays in force for the later rows of the
    // same test, which is why the loops set again whatever a former row changed.
    CharacterInfo& Level() const { return *player->currentPowerData(); }
    // Goes through idle first, so the state is entered afresh even when the previous row ended in
    // that very state.
    void Enter(BasicState* state) {
        player->ChangeState(player->idleState);
        player->ChangeState(state);
    }
    // Both reaction states carry their own hitData, and it has to be set before the change because
    // the states work from it. The cast gives the two branches of the choice a common pointer
    // type.
    void EnterHitReaction(bool hard) {
        HitData hit = OpponentHit();
        player->hitNormalState->hitData = hit;
        player->hitHardState->hitData = hit;
        Enter(hard ? static_cast<BasicState*>(player->hitHardState) : player->hitNormalState);
    }
};

// Each row enters a state, sends one report at 0.3 s and measures how much longer the state lasts.
// A report that the state does not handle must leave the timing as it was: super ends at 1 s, so
// about 0.7 s remain, inside 0.65 to 0.75.
TEST_F(SkillStateTest, EachStateTakesTheReportsThatAreItsOwn) {
    enum class Kind { Super, Ultimate, HitNormal, HitHard };
    // The table below keeps plain pointers to these parameters, so they have to live as long as
    // the loop.
    AtkReloadParam landed(true, false);
    SuperSkillReloadParam finished(true, false, false), missed(true, false, true), struggle(false, true, false),
        lost(true, true, true);
    struct Case {
        Kind state;
        std::string report;
        const ReloadStateParam* param;
        float staysFrom, staysBy;  // after the report, sent 0.3 s into the state
        S next;
    };
    // A report that ends the state may act at once or on the next tick, so up to one frame of
    // further stay is accepted.
    const float frame = kStep;
    const std::vector<Case> cases = {
        {Kind::Super, "none", nullptr, 0.65f, 0.75f, S::IdleStateID},  // runs to its end time (1 s)
        {Kind::Super, "attack result", &landed, 0.65f, 0.75f, S::IdleStateID},
        {Kind::Super, "finished", &finished, 0, frame, S::IdleStateID},
        {Kind::Super, "missed", &missed, 0, frame, S::IdleStateID},
        {Kind::Super, "struggle", &struggle, 0.65f, 0.75f, S::IdleStateID},
        {Kind::Super, "lost", &lost, 0, frame, S::IdleStateID},
        {Kind::Ultimate, "none", nullptr, 1.65f, 1.75f, S::IdleStateID},  // runs to its end time (2 s)
        {Kind::Ultimate, "attack result", &landed, 1.65f, 1.75f, S::IdleStateID},
        {Kind::Ultimate, "finished", &finished, 0, frame, S::IdleStateID},
        {Kind::Ultimate, "missed", &missed, 0, frame, S::HitNormalStateID},  // takes its own losing hit
        {Kind::Ultimate, "struggle", &struggle, 2.9f, 3.1f, S::UltimateSkillStateID},  // past its end time
        {Kind::Ultimate, "lost", &lost, 0, frame, S::HitNormalStateID},
        {Kind::HitNormal, "none", nullptr, 0.38f, 0.45f, S::IdleStateID},  // the stun (0.4 s) starts again
        {Kind::HitNormal, "attack result", &landed, 0.38f, 0.45f, S::IdleStateID},
        {Kind::HitNormal, "finished", &finished, 0.38f, 0.45f, S::IdleStateID},
        {Kind::HitHard, "none", nullptr, 0.38f, 0.45f, S::IdleStateID},
        {Kind::HitHard, "lost", &lost, 0.38f, 0.45f, S::IdleStateID},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.state) << " " << c.report);
        // Ultimates spend KI and a lost struggle costs HP, so both are refilled; otherwise a later
        // row could fail to start or misread the HP check below.
        playerInfo->TotalKI = 100;
        player->SetHP(1000);
        switch (c.state) {
            case Kind::Super: Enter(player->superSkillState); break;
            case Kind::Ultimate: Enter(player->ultimateSkillState); break;
            case Kind::HitNormal: EnterHitReaction(false); break;
            case Kind::HitHard: EnterHitReaction(true); break;
        }
        BasicState* state = player->currentState;
        Seconds(0.3f);
        // Guards the measurement: if the state had already ended by itself, the report would go to
        // another one. The 0.4 s stun is the tightest case, with 0.1 s to spare.
        ASSERT_EQ(player->currentState, state);
        player->currentState->ReloadState(c.param);
        // The cap of 3 s matters for the ultimate's struggle row: 0.3 s plus 3 s is well past the
        // 2 s end time, so a stay of about 3 s with the state unchanged shows that the struggle
        // suspends that end.
        float stayed = In(player, state) ? SecondsIn(player, state, 3) : 0;
        EXPECT_GE(stayed, c.staysFrom);
        EXPECT_LE(stayed, c.staysBy);
        EXPECT_EQ(State(player), c.next);
        // Damage and the hit reaction must come together: HP drops below 1000 exactly in the rows
        // that end in HitNormal.
        EXPECT_EQ(HP(player) < 1000, c.next == S::HitNormalStateID);
    }
}

// Throws repeatedly as each kind of fighter and compares the skill's start with the release time
// of the animation that was picked. The pick is random, so the test looks up the expected time by
// the name that is playing.
TEST_F(SkillStateTest, TheThrowPaysItsKiAndReleasesItsMoveWithItsAnimation) {
    Level().normalMoveData.projectile.prefab = kSkill;
    player->transform()->SetPosition({60, kStandY, 0});  // the opponent stands to the left
    Tick(2);
    // Release time of each throw animation, by the fighter's kind.
    const std::map<std::string, float> female{{"basic_attack_throw_01", 0.3f}, {"basic_attack_throw_02", 0.3f},
                                              {"basic_attack_throw_03", 0.3f}};
    const std::map<std::string, float> male{{"basic_attack_throw_04", 0.3f}, {"basic_attack_throw_05", 0.5f}};
    for (bool isFemale : {false, true}) {
        const auto& throws = isFemale ? female : male;
        Level().isFemale = isFemale;
        // Counts throws by animation; its size is the number of different ones seen. Twelve throws
        // have to bring up all three female or both male animations, and the fixture's fixed
        // random seed keeps the outcome repeatable.
        std::map<std::string, int> seen;
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(::testing::Message() << (isFemale ? "female " : "male ") << i);
            playerInfo->TotalKI = 50;
            Skills().clear();
            Enter(player->normalSkillState);
            // The cost of 15 is taken on entry, before any frame runs: 50 becomes 35.
            EXPECT_FLOAT_EQ(KI(player), 35);
            Tick();
            std::string animation = Playing(player);
            ASSERT_TRUE(throws.count(animation)) << animation;
            ++seen[animation];
            float release = throws.at(animation);
            EXPECT_FLOAT_EQ(Level().normalMoveData.projectile.timeCreate, release);
            // One tick has passed since the state was entered, so a step is taken off to get the
            // entry time.
            float entered = engine::Time::time() - kStep;
            ASSERT_TRUE(TickUntil([&] { return !Skills().empty(); }, 60));
            EXPECT_NEAR(Skills()[0]->startTime - entered, release, 2 * kStep);
            // The angle may come out as 180 or -180, which are the same direction, so only its
            // size is compared.
            EXPECT_NEAR(std::fabs(Skills()[0]->rotation), 180, 1e-3) << "toward the opponent";
            // Lets the throw finish, for at most 1 s, before the next one is entered.
            SecondsIn(player, player->normalSkillState, 1);
        }
        EXPECT_EQ(seen.size(), throws.size()) << "every animation of the kind comes up";
    }
    EXPECT_TRUE(warnings.empty()) << "a throw without an effect is no fault";
}

TEST_F(SkillStateTest, TheSuperAttacksSkillsStartAtOnceAndTheLastLivesOnlyAsLongAsTheState) {
    // The records are due at 0.1 s and 0.2 s, so the samples at 0.15 s and 0.25 s see first one
    // copy and then both.
    Level().superMoveData.Projectiles = {Projectile{kSkill, 0.1f, {}, false}, Projectile{kSkill, 0.2f, {}, false}};
    // Comes after the edit and before the entry, so that the state works from the new list.
    player->LoadStateData();
    Enter(player->superSkillState);
    Seconds(0.15f);
    ASSERT_EQ(Skills().size(), 1u);
    Seconds(0.1f);
    ASSERT_EQ(Skills().size(), 2u);
    for (const auto& skill : Skills()) {
        EXPECT_EQ(skill->starts, 1);
        EXPECT_EQ(skill->normalHit, HitDataIndexName::SUPER_ATK_PUSH);
        EXPECT_EQ(skill->hardHit, HitDataIndexName::SUPER_ATK_2);
    }
    // Leaves the state early, at 0.25 s of its 1 s, to see which copies go with it; the tick lets
    // the destruction take effect.
    player->ChangeState(player->idleState);
    Tick();
    EXPECT_TRUE(Skills()[0]->copy) << "only the last one belongs to the state";
    EXPECT_FALSE(Skills()[1]->copy);
}

TEST_F(SkillStateTest, AnAssistsUltimateCostsNothing) {
    struct Case {
        bool assist;
        float kiAfter;
    };
    for (const auto& c : std::vector<Case>{{false, 10}, {true, 60}}) {
        SCOPED_TRACE(c.assist);
        player->ChangeState(player->idleState);
        playerInfo->TotalKI = 60;
        // An assist is a fighter that is not its team's active one.
        playerInfo->CurrentCharacterIndex = c.assist ? 1 : 0;
        player->ChangeState(player->ultimateSkillState);
        EXPECT_FLOAT_EQ(playerInfo->TotalKI, c.kiAfter);
        // Put back so that the next row's change to idle starts with the player active again.
        playerInfo->CurrentCharacterIndex = 0;
    }
}

// Follows one ultimate through its phases: effects at 0.1 s, the launch at 0.3 s, then a struggle
// that is opened and closed by reports.
TEST_F(SkillStateTest, UltimateSpawnsInTimeKeepsWhatItOwnsAndPushesABeamStruggleByTaps) {
    UltimateMoveData& move = Level().ultimateMoveData;
    move.prepareFx = {ParticleEffect{kFollowingEffect, 0.1f, {}, false}};
    move.auraFx = {ParticleEffect{kEffect, 0.1f, {}, false}};
    move.projectiles = {Projectile{kSkill, 0.3f, {10, 5, 0}, false}, Projectile{"", 0.35f, {}, false}};
    move.pushSpeed = 3;
    player->LoadStateData();
    playerInfo->TotalKI = 100;
    Enter(player->ultimateSkillState);
    Seconds(0.2f);
    ASSERT_EQ(Effects().size(), 2u);
    EXPECT_TRUE(Skills().empty());
    // A tap before any struggle must have no effect; the push count of 0 below proves it.
    Tap("SCREEN_TAB");
    // Now at 0.4 s, past both projectile times, so the one good record has spawned and the other
    // has been logged.
    Seconds(0.2f);
    ASSERT_EQ(Skills().size(), 1u);
    EXPECT_FALSE(Effects()[0]->copy) << "prepare effects go when the move is launched";
    EXPECT_TRUE(Effects()[1]->copy);
    EXPECT_EQ(Skills()[0]->starts, 1);
    EXPECT_EQ(Skills()[0]->pushes, 0) << "no struggle yet";
    EXPECT_NEAR(Skills()[0]->spawnedAt.x, Position(player).x + 10, 1);
    EXPECT_EQ(warnings.size(), 1u) << "the record without a template is skipped with a log line";

    // The parameter lives only until the end of this statement, so the state has to take what it
    // needs during the call.
    player->currentState->ReloadState(std::make_unique<SuperSkillReloadParam>(false, true, false).get());
    for (int i = 0; i < 3; ++i) {
        Tap("SCREEN_TAB");
        // Ticks between taps make them separate presses, so three taps can be counted as three
        // pushes.
        Tick(2);
    }
    EXPECT_EQ(Skills()[0]->pushes, 3) << "one push per tap";
    player->currentState->ReloadState(std::make_unique<SuperSkillReloadParam>(true, false, false).get());
    Tick();
    EXPECT_EQ(State(player), S::IdleStateID);
    EXPECT_EQ(Alive(Skills()) + Alive(Effects()), 0) << "the state's own copies end with it";
}

// Separates when a move is created from when it is started. A ball exists, with a forced owner,
// before its start at 0.3 s; a beam or trap is created and started together.
TEST_F(SkillStateTest, UltimateKindsPlaceAndStartTheirMoves) {
    enum class Kind { Beam, BallWithPrepare, BallAlone, Trap };
    struct Case {
        Kind kind;
        float createdAt, startedAt;
        bool forcedOwner;
        float x;  // relative to the fighter, or to the opponent for the trap
    };
    const std::vector<Case> cases = {
        {Kind::Beam, 0.3f, 0.3f, false, 10},
        {Kind::BallWithPrepare, 0.1f, 0.3f, true, 10},  // made with the first prepare effect, started at its time
        {Kind::BallAlone, 0, 0.3f, true, 10},
        {Kind::Trap, 0.3f, 0.3f, false, -10},  // at the opponent, toward the attack direction
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        UltimateMoveData& move = Level().ultimateMoveData;
        move.SkillType = c.kind == Kind::Trap   ? UltimateMoveData::UltimateSKillType::Trap
                         : c.kind == Kind::Beam ? UltimateMoveData::UltimateSKillType::EnergyBeam
                                                : UltimateMoveData::UltimateSKillType::EnergyBall;
        move.prepareFx.clear();
        // The effect's 0.1 s becomes the ball's creation time; with the list empty the ball is
        // created on entry.
        if (c.kind == Kind::BallWithPrepare) move.prepareFx = {ParticleEffect{kEffect, 0.1f, {}, false}};
        move.projectiles = {Projectile{kSkill, 0.3f, {-10, 40, 0}, true}};
        // The trap keeps its offset of -10 and 40, measured from the opponent and the world's
        // ground; the others get 10 in front of the fighter.
        if (c.kind != Kind::Trap) move.projectiles[0].offset = {10, 0, 0};
        player->LoadStateData();
        // Drops the former row's record, so index 0 is this row's copy.
        Skills().clear();
        playerInfo->TotalKI = 100;
        Enter(player->ultimateSkillState);
        float entered = engine::Time::time();
        ASSERT_TRUE(TickUntil([&] { return !Skills().empty(); }, 60));
        EXPECT_NEAR(engine::Time::time() - entered, c.createdAt, 2 * kStep);
        EXPECT_EQ(Skills()[0]->forcedOwner, c.forcedOwner);
        EXPECT_EQ(Skills()[0]->owner, player);
        ASSERT_TRUE(TickUntil([&] { return Skills()[0]->starts > 0; }, 60));
        EXPECT_NEAR(Skills()[0]->startTime - entered, c.startedAt, 2 * kStep);
        // The watcher fills in spawnedAt in its own Start, so the frame has to finish before the
        // position is read.
        Tick();
        float from = c.kind == Kind::Trap ? Position(npc).x : Position(player).x;
        EXPECT_NEAR(Skills()[0]->spawnedAt.x - from, c.kind == Kind::Trap ? -10 : c.x, 1);
        if (c.kind == Kind::Trap) {
            EXPECT_NEAR(Skills()[0]->spawnedAt.y, 40, 1e-3) << "a height in the world";
        }
        player->ChangeState(player->idleState);
        Tick();
    }
}

}  // namespace
}  // namespace statetest
