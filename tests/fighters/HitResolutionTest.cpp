/*
 * Checks what a hit does to both fighters in a running battle: health lost, the state each ends
 * in, the push, and the attack box that finds the target. Some tests give a hit straight to
 * OnGetHit, which settles the victim's side. Others call hitOpponent, which first applies the
 * attacker's rules, or arm the box through SetHitDataIndex and let a tick test it. The last combat
 * test starts from button input and runs the whole chain. Health is set to 1000 where losses are
 * compared, so that 1000 minus the remaining health is the damage taken.
 */
#include "support/TestFloor.h"

#include "battle/BattleManager.h"
#include "battle/TutorialManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "fighters/CheckAtkCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using S = StateID;

// The base hit for tests that call OnGetHit directly; its damage of 10 is the loss they expect
// from one hit. At 60 ticks a second the stun lasts 24 ticks and the push 9.
HitData Hit(HitType type, bool canCounter, bool canBreakBlock) {
    HitData hit;
    hit.index = HitDataIndexName::ATK_COMBO_1;
    hit.hitType = type;
    hit.dame = 10;
    hit.pushVector = {40, 0};
    hit.friction = 8;
    hit.stunTime = 0.4f;
    hit.moveTime = 0.15f;
    hit.canCounter = canCounter;
    hit.canBreakBlock = canBreakBlock;
    return hit;
}

// Puts a fighter into the state a case starts from.
BasicState* StateOf(BaseCharacter* f, S id) {
    // An id without its own case falls back to idle without any error, so a table that uses a new
    // starting state needs a case here first.
    switch (id) {
        case S::BlockStateID: return f->blockState;
        case S::CounterStateID: return f->counterState;
        case S::AssitJumpOutID: return f->jumpOutState;
        // This is the first combo step only; a test that needs a later step has to pick it from
        // atkComboState itself.
        case S::AtkComboStateID: return f->atkComboState[0];
        case S::SuperSkillStateID: return f->superSkillState;
        default: return f->idleState;
    }
}

class HitResolutionTest : public testsupport::TestFloor {
protected:
    void SetUp() override { Start({TestLevel()}, {TestLevel()}, -8, 8); }
    // OnTutorial is static and outlives the fixture. Left true by the damage test, it would make
    // later tests see no health lost.
    void TearDown() override { TutorialManager::OnTutorial = false; }
    void Enter(BaseCharacter* f, S id) { f->ChangeState(StateOf(f, id)); }
    // Returns a reference to the data the fighter is using, so edits made through it take effect
    // on that fighter's next hit.
    CharacterInfo& Level(BaseCharacter* f) { return *f->currentPowerData(); }
};

TEST_F(HitResolutionTest, DamageIsAttackerTimesHitTimesGlobalHalvesToEven) {
    struct Case {
        int dame;
        float attacker, global;
        bool tutorial;
        int taken;
    };
    // The halves show the rounding: 5 x 0.5 = 2.5 goes down to 2 and 7 x 0.5 = 3.5 goes up to 4,
    // each to the even neighbour.
    const std::vector<Case> cases = {
        {25, 0.2f, 2, false, 10}, {5, 0.5f, 1, false, 2}, {7, 0.5f, 1, false, 4}, {10, 1, 3, false, 30},
        {10, 1, 1, true, 0},  // nobody loses HP in the tutorial
    };
    for (const auto& c : cases) {
        player->SetHP(1000);
        // The multiplier belongs to the opponent, although OnGetDame is called on the player who
        // takes the damage.
        npc->_damageMultiplier = c.attacker;
        BattleManager::I()->GlobalDamageModifier = c.global;
        TutorialManager::OnTutorial = c.tutorial;
        player->OnGetDame(c.dame);
        EXPECT_EQ(1000 - HP(player), c.taken) << c.dame << " x " << c.attacker << " x " << c.global;
    }
}

TEST_F(HitResolutionTest, VictimByStateHitTypeCounterAndBlockBreak) {
    struct Case {
        S victim;
        HitType type;
        bool canCounter, canBreakBlock;
        S after;
        int victimLoss, attackerLoss;
    };
    const std::vector<Case> cases = {
        {S::IdleStateID, HitType::Normal, true, false, S::HitNormalStateID, 10, 0},
        {S::IdleStateID, HitType::Hard, true, false, S::HitHardStateID, 10, 0},
        {S::IdleStateID, HitType::Broken, true, false, S::HitNormalStateID, 10, 0},
        // A block stops Normal and Hard hits, block-breaking or not; Broken goes through.
        {S::BlockStateID, HitType::Normal, false, true, S::BlockStateID, 0, 0},
        {S::BlockStateID, HitType::Hard, false, true, S::BlockStateID, 0, 0},
        {S::BlockStateID, HitType::Broken, false, false, S::HitNormalStateID, 10, 0},
        // The counter answers a counterable hit with the defender's COUNTER hit on the attacker.
        {S::CounterStateID, HitType::Normal, true, false, S::CounterStateID, 0, 10},
        {S::CounterStateID, HitType::Hard, true, false, S::CounterStateID, 0, 10},
        {S::CounterStateID, HitType::Hard, false, false, S::HitHardStateID, 10, 0},
        {S::CounterStateID, HitType::Broken, true, false, S::HitNormalStateID, 10, 0},
        // Leaving as an assist takes nothing.
        {S::AssitJumpOutID, HitType::Broken, true, true, S::AssitJumpOutID, 0, 0},
        {S::AssitJumpOutID, HitType::Hard, true, false, S::AssitJumpOutID, 0, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        // The attacker is put back to idle for each case because a counter in the case before may
        // have left it in a hit reaction, and its state affects how it takes an answer.
        Enter(player, S::IdleStateID);
        Enter(npc, c.victim);
        player->SetHP(1000);
        npc->SetHP(1000);
        npc->OnGetHit(Hit(c.type, c.canCounter, c.canBreakBlock), Position(npc));
        EXPECT_EQ(State(npc), c.after) << "case " << i;
        EXPECT_EQ(1000 - HP(npc), c.victimLoss) << "case " << i;
        EXPECT_EQ(1000 - HP(player), c.attackerLoss) << "case " << i;
    }
}

TEST_F(HitResolutionTest, AttackerSideDropsSuperOnComboAndUsesTheRunningStepsHit) {
    // Giving the four combo hits 10, 20, 30 and 40 damage lets the health lost identify which
    // definition landed. The cast relies on the combo names having the values 1 to 4 in order.
    for (int i = 1; i <= 4; ++i) Level(player).GetHitData(static_cast<HitDataIndexName>(i))->dame = 10 * i;
    struct Case {
        S attacker;
        int comboStep;  // 0..3 when the attacker is in a combo step
        S victim;
        HitDataIndexName armed;
        int victimLoss;
    };
    // In the second case the armed hit is worth 10, but step index 2 selects ATK_COMBO_3, so 30 is
    // lost. From idle, an armed ATK_COMBO_3 gives the same 30 without any replacement.
    const std::vector<Case> cases = {
        {S::AtkComboStateID, 0, S::IdleStateID, HitDataIndexName::ATK_COMBO_1, 10},
        {S::AtkComboStateID, 2, S::IdleStateID, HitDataIndexName::ATK_COMBO_1, 30},  // the step's own hit
        {S::AtkComboStateID, 3, S::IdleStateID, HitDataIndexName::ATK_COMBO_2, 40},
        {S::IdleStateID, 0, S::IdleStateID, HitDataIndexName::ATK_COMBO_3, 30},      // outside a combo it is kept
        {S::SuperSkillStateID, 0, S::AtkComboStateID, HitDataIndexName::ATK_COMBO_1, 0},  // dropped
        {S::SuperSkillStateID, 0, S::IdleStateID, HitDataIndexName::ATK_COMBO_1, 10},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        Enter(npc, c.victim);
        if (c.attacker == S::AtkComboStateID)
            player->ChangeState(player->atkComboState[static_cast<std::size_t>(c.comboStep)]);
        else
            Enter(player, c.attacker);
        npc->SetHP(1000);
        // Arming by assignment and calling hitOpponent directly leaves the attack box and the
        // animation out, so only the attacker's rules decide the result.
        player->currentHitDataIndex = c.armed;
        player->hitOpponent(Position(npc));
        EXPECT_EQ(1000 - HP(npc), c.victimLoss) << "case " << i;
    }
}

TEST_F(HitResolutionTest, CounterAnswerReachesTheAttackerThroughItsOwnGetHit) {
    struct Case {
        S attacker;
        int attackerLoss;
        S attackerAfter;
    };
    // A blocking attacker blocks the answer.
    for (const Case& c : std::vector<Case>{{S::IdleStateID, 10, S::HitNormalStateID}, {S::BlockStateID, 0, S::BlockStateID}}) {
        Enter(player, c.attacker);
        Enter(npc, S::CounterStateID);
        player->SetHP(1000);
        npc->SetHP(1000);
        // The hit given to the defender comes back as a second hit on the player, and that one is
        // resolved by the player's state: idle loses 10, blocking loses nothing.
        npc->OnGetHit(Hit(HitType::Normal, true, false), Position(npc));
        EXPECT_EQ(1000 - HP(player), c.attackerLoss);
        EXPECT_EQ(State(player), c.attackerAfter);
        EXPECT_EQ(HP(npc), 1000);
        EXPECT_EQ(State(npc), S::CounterStateID);
    }
}

TEST_F(HitResolutionTest, CounterOfACounterIsNotAnsweredAgain) {
    // Definitions that wrongly let the counter's own hit be countered: two countering fighters would answer
    // each other for ever.
    for (BaseCharacter* f : {player, npc}) Level(f).GetHitData(HitDataIndexName::COUNTER)->canCounter = true;
    Enter(player, S::CounterStateID);
    Enter(npc, S::CounterStateID);
    // The first hit is countered by npc, whose answer reaches a player who is also countering.
    // That answer must end there: it costs the player nothing and sends nothing back, so the call
    // returns with both still in their counter state.
    npc->OnGetHit(Hit(HitType::Normal, true, false), Position(npc));
    EXPECT_EQ(HP(player), 1000);
    EXPECT_EQ(HP(npc), 1000);
    EXPECT_EQ(State(player), S::CounterStateID);
    EXPECT_EQ(State(npc), S::CounterStateID);
}

TEST_F(HitResolutionTest, BlockedHitPushesTheBlockerBackAtHalfSpeedForHalfTheTime) {
    // Holding the block input keeps the fighter in its block state through the 30 ticks below.
    NpcInput().blockHold = true;
    Enter(npc, S::BlockStateID);
    HitData hit = Hit(HitType::Hard, false, true);
    hit.pushVector = {100, 0};
    hit.moveTime = 0.4f;
    float x = Position(npc).x;
    npc->OnGetHit(hit, Position(npc));
    // Half a second covers the whole 0.2 s push, so the body has stopped when it is measured.
    // Using the hit's own friction of 8 as the decay rate would give about 5.0, outside the
    // tolerance.
    Tick(30);
    // 50 units per second decaying at 10 per second for 0.2 s: 5 x (1 - e^-2), away from the attacker.
    EXPECT_NEAR(Position(npc).x - x, 4.3f, 0.4f);
    EXPECT_EQ(State(npc), S::BlockStateID);
    EXPECT_EQ(HP(npc), 1000);
}

TEST_F(HitResolutionTest, HitReactionPushesAwayRestartsOnAnotherHitAndEndsInIdle) {
    HitData hit = Hit(HitType::Normal, true, false);
    float x = Position(npc).x;
    npc->OnGetHit(hit, Position(npc));
    EXPECT_EQ(npc->hitNormalState->hitData.dame, 10);
    Tick(18);  // 0.3 s of the 0.4 s stun
    EXPECT_GT(Position(npc).x, x + 1);
    npc->OnGetHit(hit, Position(npc));
    Tick(18);  // past the first hit's stun: the reaction started again
    // By now 36 ticks, or 0.6 s, have passed since the first hit but only 0.3 s since the second.
    // Still being in the reaction shows that the 0.4 s stun was counted afresh.
    EXPECT_EQ(State(npc), S::HitNormalStateID);
    // Twelve more ticks make 0.5 s since the second hit, which is past its stun.
    Tick(12);
    EXPECT_EQ(State(npc), S::IdleStateID);
    EXPECT_EQ(HP(npc), 980);

    hit.hitType = HitType::Hard;
    npc->OnGetHit(hit, Position(npc));
    EXPECT_EQ(State(npc), S::HitHardStateID);
    EXPECT_EQ(npc->hitHardState->hitData.hitType, HitType::Hard);
}

TEST_F(HitResolutionTest, LethalHitLeavesTheFighterDead) {
    // Five health against a hit of 10 makes the blow lethal with some to spare, which is why the
    // check below accepts a value under zero.
    npc->SetHP(5);
    npc->OnGetHit(Hit(HitType::Normal, true, false), Position(npc));
    EXPECT_TRUE(npc->isDead());
    EXPECT_LE(HP(npc), 0);
    EXPECT_FALSE(npc->bodyCollider()->enabled());
    // No reaction starts on a dead fighter, and nothing else moves it either.
    EXPECT_EQ(State(npc), S::IdleStateID);
    // An ordinary state change is refused too, so death blocks more than the hit reactions.
    npc->ChangeState(npc->moveState);
    EXPECT_EQ(State(npc), S::IdleStateID);
}

TEST_F(HitResolutionTest, AttackBoxSizedTowardTheFarthestHitPoint) {
    struct Case {
        float ahead;
        bool weapon;
        HitDataIndexName index;
        float width;
    };
    // The width is the distance plus 0.5, so 20 ahead gives 20.5. At 6 ahead the 6.5 is too narrow
    // and becomes 18, or 50 with a weapon. The 50 is not a general minimum: a weapon fighter's
    // 20.5 stays as it is. A dash attack multiplies the result by 1.4, giving 25.2.
    const std::vector<Case> cases = {
        {6, false, HitDataIndexName::ATK_COMBO_1, 18},     // widened to the minimum
        {6, true, HitDataIndexName::ATK_COMBO_1, 50},      // further for a weapon fighter
        {20, false, HitDataIndexName::ATK_COMBO_1, 20.5f},
        {20, true, HitDataIndexName::ATK_COMBO_1, 20.5f},  // already wide enough
        {6, false, HitDataIndexName::DASH_ATK, 18 * 1.4f},
        {-6, false, HitDataIndexName::ATK_COMBO_1, 18},    // a point behind reaches the other way
    };
    engine::GameObject* near = app->CreateGameObject("GameHitPoint");
    engine::GameObject* far = app->CreateGameObject("GameHitPoint");
    for (const auto& c : cases) {
        Level(player).isWeaponts = c.weapon;
        float x = Position(player).x;
        // The nearer point sits halfway, so a box measured to it in the 20 cases would start from
        // 10.5 and miss the expected 20.5.
        near->transform()->SetPosition({x + c.ahead / 2, 0, 0});
        far->transform()->SetPosition({x + c.ahead, 0, 0});
        player->mHitObjectList = {near->transform(), far->transform()};
        player->SetHitDataIndex(c.index);
        EXPECT_NEAR(player->mHitCollider->size().x, c.width, 1e-3) << c.ahead << " " << c.weapon;
        // The offset is positive even for the point behind, because it is half the width and not a
        // signed distance.
        EXPECT_NEAR(player->mHitCollider->offset().x, c.width / 2, 1e-3);  // its near edge on the fighter
        EXPECT_TRUE(player->mHitCollider->gameObject()->activeSelf());
        EXPECT_EQ(player->currentHitDataIndex, c.index);
    }
}

TEST_F(HitResolutionTest, ArmedAttackBoxTestsExactlyOnce) {
    player->SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
    // A single tick both tests the box and switches it off, so the five ticks that follow cannot
    // take health again.
    Tick();
    EXPECT_EQ(HP(npc), 990);
    EXPECT_FALSE(player->mHitCollider->gameObject()->activeSelf());
    Tick(5);
    EXPECT_EQ(HP(npc), 990);

    // Armed out of reach: a miss for good, even when the opponent steps in afterwards.
    npc->physicHandler->Teleport({100, kStandY});
    Tick(30);
    player->SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
    // The miss uses up the arming just as a hit would; bringing the opponent back needs a new
    // SetHitDataIndex before it can be hurt.
    Tick();
    npc->physicHandler->Teleport({8, kStandY});
    Tick(5);
    EXPECT_EQ(HP(npc), 990);
}

TEST_F(HitResolutionTest, MissingHitDefinitionIsSkippedAndLoggedOnce) {
    auto& hits = Level(player).hitDataList;
    // Removing the definition while the index can still be armed creates the lookup failure. Two
    // armings follow, so a warning on every attempt would be counted twice.
    std::erase_if(hits, [](const HitData& h) { return h.index == HitDataIndexName::ATK_COMBO_1; });
    for (int i = 0; i < 2; ++i) {
        player->SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
        Tick();
    }
    EXPECT_EQ(HP(npc), 1000);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), [](const std::string& w) { return w.find("ATK_COMBO_1") != std::string::npos; }), 1);
}

TEST_F(HitResolutionTest, ComboPressLandsThroughTheSkeletonsImpactEvent) {
    // The player's fighter faces right and is pressed by touch; the computer's faces left, by its record.
    Tap("ATK");
    // Nothing arms the box by hand here: the tap has to lead to the combo state, and its animation
    // to the hit, within 60 ticks.
    ASSERT_TRUE(TickUntil([&] { return HP(npc) < 1000; }, 60));
    EXPECT_EQ(HP(npc), 990);
    EXPECT_EQ(State(npc), S::HitNormalStateID);
    EXPECT_EQ(State(player), S::AtkComboStateID);

    // Both fighters must be idle again before the roles are swapped, since a running attack or
    // reaction could interfere with the computer's press.
    ASSERT_TRUE(TickUntil([&] { return State(player) == S::IdleStateID && State(npc) == S::IdleStateID; }, 120));
    // The first hit pushed the computer's fighter away, so it is put back within reach.
    npc->physicHandler->Teleport({Position(player).x + 16, kStandY});
    Tick();
    NpcInput().attack = true;
    Tick();
    // The input is released after one tick, which makes it a single press and not a held button.
    NpcInput().attack = false;
    ASSERT_TRUE(TickUntil([&] { return HP(player) < 1000; }, 60));
    EXPECT_EQ(HP(player), 990);
    EXPECT_EQ(State(player), S::HitNormalStateID);
}

}  // namespace

namespace {

TEST(CheckAtkCollider, TruncateHitMovesTheContactToTheAttackersHalf) {
    engine::Application app;
    engine::GameObject* victim = app.CreateGameObject("victim");
    victim->transform()->SetPosition({10, 0, 0});
    auto* box = victim->AddComponent<engine::BoxCollider2D>();
    box->SetSize({4, 4});
    struct Case {
        float referenceX, contactX, resultX;
    };
    // The victim's centre is at x = 10, and the reference point's side decides which half counts.
    // A contact at 11 seen from the left is pulled back to 9.99, which is 0.01 short of the
    // centre; 8.5 is already on that side and stays.
    const std::vector<Case> cases = {
        {0, 11, 9.99f},   // from the left: never past the centre
        {0, 8.5f, 8.5f},  // already on the attacker's half
        {20, 9, 10.01f},  // from the right
        {20, 11.5f, 11.5f},
    };
    for (const auto& c : cases) {
        engine::RaycastHit2D hit;
        hit.collider = box;
        hit.point = {c.contactX, 1};
        engine::Vector2 p = CheckAtkCollider::TruncateHit({c.referenceX, 0}, hit);
        EXPECT_NEAR(p.x, c.resultX, 1e-4) << c.referenceX << " " << c.contactX;
        // Only x is limited; the contact's height passes through unchanged.
        EXPECT_EQ(p.y, 1);
    }
}

}  // namespace
