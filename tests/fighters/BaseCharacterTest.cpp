/*
 * Puts two fighters on a test floor and checks their health, energy, power levels, states, facing
 * and movement. Each test starts from character definitions, then acts through the stick or calls
 * the fighter directly, and ticks only where the result needs frames. Values meant for the HUD are
 * caught by replacing its update callbacks. The game mode and the tutorial flag change how the
 * setters behave and are shared by the whole program, so they are put back after every test.
 */
#include "support/TestFloor.h"

#include "battle/TutorialManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "fighters/HitboxArea.h"
#include "framework/anim/CVSkeletonAnimator.h"
#include "game/GameData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = StateID;

// Changes only the pools and the skeleton of the standard test level. Levels made by separate
// calls must be separate objects, since one fighter is given several with different values.
std::shared_ptr<CharacterInfo> Level(int maxHP, float maxKI, std::string skeleton = "Skeletons/Fighter") {
    auto level = testsupport::TestFloor::TestLevel();
    level->maxHP = maxHP;
    level->maxKI = maxKI;
    level->animatorController = std::move(skeleton);
    return level;
}

// Gives an empty string when the fighter has no skeleton animator or track 0 is idle, so a
// comparison fails readably instead of crashing.
std::string Playing(const BaseCharacter* f) {
    auto* animator = dynamic_cast<Corvane::Anim::CVSkeletonAnimator*>(f->Animator());
    auto entry = animator ? animator->SkeletionAni()->state()->GetCurrent(0) : nullptr;
    return entry ? entry->GetAnimation().name : "";
}

// Looks at direct children only, not deeper down the tree.
int ChildrenNamed(engine::Transform* t, std::string_view name) {
    int n = 0;
    for (auto* c : t->children()) n += c->gameObject()->name() == name;
    return n;
}

class BaseCharacterTest : public testsupport::TestFloor {
protected:
    void TearDown() override {
        // Both settings outlive the fixture; left alone, the next test could begin in the tutorial
        // or in training.
        TutorialManager::OnTutorial = false;
        GameData::I().SetCurrentGameMode(GameMode::VERSUS);
    }
};

TEST_F(BaseCharacterTest, SetUpFromTheDefinition) {
    Start();
    for (BaseCharacter* f : {player, npc}) {
        EXPECT_EQ(State(f), S::IdleStateID);
        EXPECT_EQ(HP(f), 1000);
        EXPECT_EQ(f->maxHP(), 1000);
        EXPECT_FLOAT_EQ(KI(f), 50);  // topped up to half the pool
        EXPECT_TRUE(f->Animator());
        EXPECT_EQ(f->mHitObjectList.size(), 3u);  // the rig's fist and foot points, not its weapon
        EXPECT_EQ(f->bodyTrans()->gameObject()->GetComponent<HitboxArea>()->parent.get(), f);
        EXPECT_TRUE(f->physicHandler->IsGrounded());
    }
    EXPECT_TRUE(player->isFacingRight);
    EXPECT_FALSE(npc->isFacingRight);
    // Facing left is done by mirroring the body with a negative x scale.
    EXPECT_EQ(npc->bodyTrans()->localScale().x, -1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(BaseCharacterTest, StandsInTheNullStateUntilTheFightStarts) {
    // The final false holds the start of the fight back, so ten frames with the stick pushed must
    // change nothing.
    Start({TestLevel()}, {TestLevel()}, -30, 30, false);
    EXPECT_EQ(player->currentState, static_cast<BasicState*>(player->nullState));
    Stick({1, 0});
    Tick(10);
    EXPECT_EQ(State(player), S::NullStateID);
}

TEST_F(BaseCharacterTest, PausedFighterDoesNothingUntilResumed) {
    Start();
    player->OnPause();
    // The stick stays pushed across the resume: the very input that was ignored during the pause
    // then moves the fighter.
    Stick({1, 0});
    Tick(10);
    EXPECT_EQ(State(player), S::IdleStateID);
    player->OnResume();
    Tick(10);
    EXPECT_EQ(State(player), S::MoveStateID);
    EXPECT_GT(Position(player).x, -30);
}

TEST_F(BaseCharacterTest, HpSetterDiesOrRefillsInTrainingAndFeedsTheHud) {
    Start();
    std::vector<float> hud;
    playerInfo->UpdateHP = [&](float v) { hud.push_back(v); };
    struct Case {
        GameMode mode;
        int set;
        int hp;
        bool dead;
        float shown;
    };
    // The rows share one fighter and run in order, with the death last because the checks after
    // the loop need a dead one. The HUD receives a fraction of the maximum: 400 of 1000 shows 0.4,
    // 1200 is held to 1, and -50 to 0.
    const std::vector<Case> cases = {
        {GameMode::VERSUS, 400, 400, false, 0.4f},
        {GameMode::TRAINING, -50, 1000, false, 1},  // never dies in training
        {GameMode::VERSUS, 1200, 1200, false, 1},   // clamped on the HUD only
        {GameMode::VERSUS, -50, -50, true, 0},
    };
    for (const auto& c : cases) {
        GameData::I().SetCurrentGameMode(c.mode);
        player->SetHP(c.set);
        EXPECT_EQ(HP(player), c.hp) << c.set;
        EXPECT_EQ(player->isDead(), c.dead) << c.set;
        EXPECT_FLOAT_EQ(hud.back(), c.shown) << c.set;
    }
    EXPECT_FALSE(player->bodyCollider()->enabled());
    // Revives with half of 1000 and switches the body collider, off since the death, back on.
    player->Reborn(0.5f);
    EXPECT_FALSE(player->isDead());
    EXPECT_EQ(HP(player), 500);
    EXPECT_TRUE(player->bodyCollider()->enabled());
}

TEST_F(BaseCharacterTest, KiSetterClampsAtThePoolOnlyAndKeepsKiInTheTutorial) {
    Start();
    std::vector<float> hud;
    playerInfo->UpdateKI = [&](float v) { hud.push_back(v); };
    struct Case {
        bool tutorial;
        float set, ki;
    };
    // Order matters here too: the tutorial row that asks for 10 expects the 40 left by the row
    // before it. Only the upper end is limited, so 150 becomes 100 while -20 stays. Unlike health,
    // energy reaches the HUD as the plain amount, not as a fraction.
    const std::vector<Case> cases = {
        {false, 150, 100}, {false, -20, -20}, {false, 40, 40},
        {true, 10, 40},  // spending has no effect in the tutorial
        {true, 70, 70},  // gaining works
    };
    for (const auto& c : cases) {
        TutorialManager::OnTutorial = c.tutorial;
        player->SetKI(c.set);
        EXPECT_FLOAT_EQ(KI(player), c.ki) << c.set;
        EXPECT_FLOAT_EQ(hud.back(), c.ki);
    }
    // The tutorial flag is still on, and recovery counts as a gain: 70 becomes 75.
    player->RecoveryKI();
    EXPECT_FLOAT_EQ(KI(player), 75);
    EXPECT_FALSE(player->IsMaxKi());
}

TEST_F(BaseCharacterTest, PowerUpCarriesTheDamageOverAndNeverShrinksThePool) {
    // The damage taken is kept, not the share of health: 600 of 1000 is 400 missing, and 1400 -
    // 400 gives 1000. The second level's smaller pool of 80 is ignored in favour of the 100
    // already reached.
    Start({Level(1000, 100), Level(1400, 80)});
    player->SetHP(600);
    ASSERT_TRUE(player->PowerUpLevel());
    EXPECT_EQ(player->currentPowerLevel, 1);
    EXPECT_EQ(player->maxHP(), 1400);
    EXPECT_EQ(HP(player), 1000);
    EXPECT_FLOAT_EQ(player->maxKI(), 100);
    EXPECT_TRUE(player->isMaxPowerLevel());
    EXPECT_TRUE(player->showPowerAura());

    EXPECT_FALSE(player->PowerUpLevel());  // at the last level nothing changes
    EXPECT_EQ(player->currentPowerLevel, 1);
    EXPECT_EQ(HP(player), 1000);
    EXPECT_EQ(player->maxHP(), 1400);
}

TEST_F(BaseCharacterTest, PowerUpToAnotherSkeletonReplacesTheOldOne) {
    // The second level repeats the first one's skeleton and the third changes it, so both paths
    // are taken in turn.
    Start({Level(1000, 100), Level(1000, 100), Level(1000, 100, "Skeletons/EffectKiBall")});
    auto* oldAnimator = player->Animator();
    ASSERT_TRUE(player->PowerUpLevel());
    EXPECT_EQ(player->Animator(), oldAnimator);  // same skeleton: kept
    ASSERT_TRUE(player->PowerUpLevel());
    // The holders are counted after a frame, so an old one that goes away during the tick is not
    // included.
    Tick();
    EXPECT_EQ(ChildrenNamed(player->bodyTrans(), "AnimatorHolder"), 1);
    EXPECT_NE(player->Animator(), nullptr);
    EXPECT_TRUE(player->mHitObjectList.empty());  // the new skeleton has no hit points; the old ones went
}

TEST_F(BaseCharacterTest, CustomAnimationHoldsTheAnimatorsWhileTheFighterLives) {
    Start();
    player->PlayCustomAnimation("guard", true, false);
    // Refused, because the custom animation holds the animator.
    player->PlayAnimation("run", true, false);
    Tick();  // the idle state asks for its animation too
    EXPECT_EQ(Playing(player), "guard");
    // Death ends the hold, so the next request is played again and the flag is cleared.
    player->SetHP(0);
    player->PlayAnimation("die", false, false);
    EXPECT_EQ(Playing(player), "die");
    EXPECT_FALSE(player->mCustomAnimFlow);
}

TEST_F(BaseCharacterTest, ForcedStatesReplaceRequestsButNotHitReactions) {
    Start();
    // Queues two states; the first is entered now and the second waits. The hit reaction cuts in
    // without using up the queue, so the following request for idle is answered with the waiting
    // move state. With the queue then empty, the second request for idle is taken as asked. No
    // frame is run, so the states cannot change by themselves in between.
    player->SwitchToMultipleState({player->blockState, player->moveState});
    EXPECT_EQ(State(player), S::BlockStateID);  // the null state gave way at once
    player->ChangeState(player->hitNormalState);
    EXPECT_EQ(State(player), S::HitNormalStateID);
    player->ChangeState(player->idleState);
    EXPECT_EQ(State(player), S::MoveStateID);  // the queue resumes
    player->ChangeState(player->idleState);
    EXPECT_EQ(State(player), S::IdleStateID);

    player->SwitchToMultipleState({player->blockState, player->moveState});
    // Drops the waiting move state, so idle is granted at the first request.
    player->ClearForceState();
    player->ChangeState(player->idleState);
    EXPECT_EQ(State(player), S::IdleStateID);
}

TEST_F(BaseCharacterTest, DirectionsTowardTheOpponent) {
    Start();
    struct Case {
        float npcX;
        float op;
    };
    // The player stands at x = -30, so the three positions lie to the right, to the left and
    // exactly on it, where the direction is 0.
    for (const Case& c : std::vector<Case>{{30, 1}, {-80, -1}, {-30, 0}}) {
        npc->transform()->SetPosition({c.npcX, kStandY, 0});
        EXPECT_EQ(player->GetOpDirection().x, c.op) << c.npcX;
        EXPECT_EQ(player->GetOpDirection().y, 0);
    }
    npc->transform()->SetPosition({-80, kStandY, 0});
    // Called by hand because no frame runs after the opponent is moved.
    player->UpdateFacingEnemy();
    EXPECT_FALSE(player->isFacingRight);
    EXPECT_EQ(player->GetAtkDirection().x, -1);
    EXPECT_EQ(player->bodyTrans()->localScale().x, -1);
    // Spawn offsets mirror with the facing.
    EXPECT_NEAR(player->CalculatorSpawnPosition({10, 4, 0}).x, Position(player).x - 10, 1e-3);
}

TEST_F(BaseCharacterTest, GravityStopsInTheUltimateAndDashStates) {
    Start();
    struct Case {
        BasicState* state;
        int gravity;
    };
    for (const Case& c : std::vector<Case>{{player->idleState, 1}, {player->ultimateSkillState, 0}, {player->dashState, 0},
                                           {player->teleportState, 0}, {player->blockState, 1}}) {
        // Sets the state directly instead of through ChangeState, so no transition is involved and
        // only the gravity rule is tested.
        player->currentState = c.state;
        EXPECT_EQ(player->GravityEfforts(), c.gravity) << static_cast<int>(c.state->ID());
    }
}

TEST_F(BaseCharacterTest, WalksIntoTheOpponentsBodyButAHardHitSlidesThrough) {
    Start();
    Stick({1, 0});
    Tick(90);
    // Each body reaches 6 to either side, so contact leaves 12 between the centres.
    EXPECT_NEAR(Position(player).x, Position(npc).x - 12, 0.05f);  // the two capsule edges meet
    ReleaseStick();
    Tick(2);

    player->hitHardState->hitData = player->hitNormalState->hitData;
    // A long stun keeps the fighter in the hard-hit state while the loop pushes it across.
    player->hitHardState->hitData.stunTime = 5;
    player->ChangeState(player->hitHardState);
    for (int i = 0; i < 60; ++i) {
        player->physicHandler->Move({120 * kStep, 0});
        Tick();
    }
    EXPECT_GT(Position(player).x, Position(npc).x + 12);
    // The opponent lets it through but the wall does not: the centre stops a half width of 6
    // short.
    EXPECT_LE(Position(player).x, kRightWall - 6 + 1e-3);
}

TEST_F(BaseCharacterTest, StickUpJumpsAndTheFighterLandsBackInIdle) {
    Start();
    Stick({0, 1});
    ASSERT_TRUE(TickUntil([&] { return !player->physicHandler->IsGrounded(); }, 10));
    // Let go once airborne, so a held stick cannot start another jump on landing.
    ReleaseStick();
    int frames = 0;
    // The limit of 120 frames turns a fighter that never lands into a failed check instead of an
    // endless loop.
    while (!player->physicHandler->IsGrounded() && frames < 120) {
        Tick();
        ++frames;
    }
    EXPECT_NEAR(frames * kStep, 0.67f, 0.05f);
    EXPECT_NEAR(Position(player).y, kStandY, 1e-3);
    Tick(2);
    EXPECT_EQ(State(player), S::IdleStateID);
}

}  // namespace
