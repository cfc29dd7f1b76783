// Rush strikes on the test floor, spawned by the super attack and the ultimate move as in a match: the series
// of hits after a contact, the ways a rush misses, the definitions its damage objects hit with, and the
// owner's hurt box per variant.

#include "SkillFloor.h"

#include "engine/core/Application.h"
#include "skills/DelayMultiHitSkill.h"
#include "skills/DelayMultiHitSkillFix.h"
#include "skills/RushStrike.h"
#include "skills/SkillView.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {

using namespace skilltest;
using S = StateID;

class RushStrikeTest : public SkillFloor {
protected:
    // The fighter's super attack (or ultimate move) starts the strike; returns it once spawned.
    RushStrike* Rush(const char* path, bool ultimate = false) {
        Projectile record{path, 0, {}, false};
        if (ultimate)
            playerLevel->ultimateMoveData.projectiles = {record};
        else
            playerLevel->superMoveData.Projectiles = {record};
        player->LoadStateData();
        player->ChangeState(ultimate ? static_cast<BasicState*>(player->ultimateSkillState) : player->superSkillState);
        for (int i = 0; i < 5; ++i) {
            Tick();
            if (auto* strike = app->FindObjectOfType<RushStrike>()) return strike;
        }
        ADD_FAILURE() << "no strike from " << path;
        return nullptr;
    }

    // The computer's fighter out of the way, to the player's left, so a dash toward it meets nobody.
    void OpponentFarLeft() {
        npc->physicHandler->Teleport({-125, kStandY});
        Tick(2);
    }

    static int Sum(const std::vector<int>& hits) { return std::accumulate(hits.begin(), hits.end(), 0); }
};

TEST_F(RushStrikeTest, ContactLandsTheFirstHitThenTheTimedSeries) {
    struct Case {
        const char* path;
        bool ultimate;
        std::vector<int> hits;
    };
    const std::vector<Case> cases = {
        {"Skills/DashAndHitSkillControl", false, {kPush, kPush, kPush, kSuper}},
        {"Skills/RunAndHitSkillControl", false, {kPush, kPush, kPush, kSuper}},
        {"Skills/DashAndHitSkillControl", true, {kNormal, kNormal, kNormal, kBig}},
        {"Skills/RunAndHitSkillControl", true, {kNormal, kNormal, kNormal, kBig}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.ultimate ? " ultimate" : " super"));
        npc->SetHP(1000);
        RushStrike* strike = Rush(c.path, c.ultimate);
        ASSERT_NE(strike, nullptr);
        EXPECT_EQ(HitsOver(npc, 90), c.hits);
        EXPECT_EQ(State(player), S::IdleStateID) << "the strike played through and ended the move";
        player->ChangeState(player->idleState);
        Tick(40);
    }
}

TEST_F(RushStrikeTest, FirstHitTurnsANormalDefinitionBrokenForGood) {
    struct Case {
        HitType before, after;
    };
    for (Case c : {Case{HitType::Normal, HitType::Broken}, Case{HitType::Hard, HitType::Hard}}) {
        HitData* first = player->GetHitData(HitDataIndexName::ULTIMATE_MOVE_1);
        first->hitType = c.before;
        Rush("Skills/DashAndHitSkillControl", true);
        ASSERT_TRUE(TickUntil([&] { return State(player) != S::UltimateSkillStateID; }, 120));
        EXPECT_EQ(first->hitType, c.after) << "the definition's own record";
        player->ChangeState(player->idleState);
        npc->SetHP(1000);
        Tick(40);
    }
}

TEST_F(RushStrikeTest, DashMissesAtItsTimeOutOrNearTheViewsEdge) {
    // Nobody in the way: the opponent is off stage to the left, so the dash runs at the view's left edge.
    npc->HideCharacter();
    int hp = HP(player);
    RushStrike* strike = Rush("Skills/DashAndHitSkillControl", true);
    strike->DashTime = -1;
    float step = strike->DashSpeed * 2 * kFrameStep;
    float edge = 0;
    ASSERT_TRUE(TickUntil([&] {
        edge = SkillView::Left();
        return State(player) != S::UltimateSkillStateID;
    }, 240));
    EXPECT_LT(Position(player).x, edge + RushStrike::kEdgeMargin) << "within 20 units of the edge";
    EXPECT_GT(Position(player).x, edge + RushStrike::kEdgeMargin - step) << "and no later";
    EXPECT_LT(HP(player), hp) << "a missed ultimate: the fighter takes its own losing hit";

    player->ChangeState(player->idleState);
    player->physicHandler->Teleport({0, kStandY});
    Tick(40);
    strike = Rush("Skills/DashAndHitSkillControl", true);
    strike->DashTime = 0.2f;
    strike->DashSpeed = 10;
    float start = engine::Time::time();
    ASSERT_TRUE(TickUntil([&] { return State(player) != S::UltimateSkillStateID; }, 240));
    // The preparation runs first, then the dash's own time.
    EXPECT_GT(engine::Time::time() - start, 0.2f);
    EXPECT_GT(Position(player).x, SkillView::Left() + 40) << "timed out well short of the edge";
}

TEST_F(RushStrikeTest, ContactWithoutAHitReactionIsAMissWithNothingScheduled) {
    for (HitData& hit : playerLevel->hitDataList) hit.canCounter = false;
    NpcInput().blockHold = true;
    npc->ChangeState(npc->blockState);
    Tick(3);
    ASSERT_EQ(State(npc), S::BlockStateID);
    RushStrike* strike = Rush("Skills/DashAndHitSkillControl");
    strike->BrokenAtFirst = false;
    std::vector<int> hits = HitsOver(npc, 90);
    EXPECT_LE(Sum(hits), kPush) << "the blocked first hit at most";
    EXPECT_EQ(State(player), S::IdleStateID) << "the miss ended the super attack";
}

TEST_F(RushStrikeTest, HitsAfterTheVictimDiedAreSkipped) {
    npc->SetHP(kPush + 1);
    Rush("Skills/DashAndHitSkillControl");
    Tick(90);
    EXPECT_TRUE(npc->isDead());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RushStrikeTest, DamageObjectsHitWithTheStrikesOwnDefinitions) {
    Rush("Skills/RunAndTeleportSkillControl");
    DelayMultiHitSkillFix* child = nullptr;
    ASSERT_TRUE(TickUntil([&] { return (child = app->FindObjectOfType<DelayMultiHitSkillFix>()) != nullptr; }, 90));
    EXPECT_EQ(child->owner(), player);
    engine::Ref<DelayMultiHitSkillFix> alive(child);
    // Its normal hits are the super attack's push hits.
    std::vector<int> hits = HitsOver(npc, 30);
    EXPECT_GE(std::count(hits.begin(), hits.end(), kPush), 1);
    EXPECT_EQ(std::count(hits.begin(), hits.end(), kNormal), 0);
    player->ChangeState(player->idleState);
    Tick();
    EXPECT_FALSE(alive) << "the strike's damage objects go with it";
}

TEST_F(RushStrikeTest, OnlyTheRunningStrikeTakesTheOwnersHurtBoxAndAlwaysGivesItBack) {
    struct Case {
        const char* path;
        bool offWhileDashing;
    };
    const std::vector<Case> cases = {
        {"Skills/DashAndHitSkillControl", false},
        {"Skills/RunAndHitSkillControl", true},
        {"Skills/RunAndTeleportSkillControl", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        OpponentFarLeft();
        Rush(c.path);
        Tick(2);
        EXPECT_EQ(player->bodyCollider()->enabled(), !c.offWhileDashing);
        // The super attack ends by its time while the strike still runs: nothing restores the box but the
        // strike itself.
        player->ChangeState(player->idleState);
        Tick();
        EXPECT_TRUE(player->bodyCollider()->enabled());
        npc->physicHandler->Teleport({30, kStandY});
        player->physicHandler->Teleport({-30, kStandY});
        Tick(30);
    }
}

TEST_F(RushStrikeTest, TeleportStrikeReappearsBehindTheOpponentAndCloses) {
    RushStrike* strike = Rush("Skills/RunAndTeleportSkillControl");
    float side = player->GetOpDirection().x;
    ASSERT_GT(side, 0);
    ASSERT_TRUE(TickUntil([&] { return Position(player).x > Position(npc).x; }, 120)) << "behind the opponent";
    EXPECT_EQ(strike->CurrentStep(), 1);
    ASSERT_TRUE(TickUntil([&] { return State(player) == S::IdleStateID; }, 240)) << "the closing animation ends the move";
}

}  // namespace

namespace {

using namespace skilltest;

class SkillBadDataTest : public RushStrikeTest {};

// A definition without the big hit and a strike whose damage object has no template: the rest of the move
// still runs, and each fault is logged once however often it comes up.
TEST_F(SkillBadDataTest, MissingHitDefinitionsAndChildTemplatesAreLoggedOnceAndSkipped) {
    auto& hits = playerLevel->hitDataList;
    hits.erase(std::remove_if(hits.begin(), hits.end(), [](const HitData& h) { return h.index == HitDataIndexName::ULTIMATE_MOVE_0; }),
               hits.end());
    for (int i = 0; i < 2; ++i) {
        auto* area = Spawn<DelayMultiHitSkill>("Skills/DelayMultiHitSkill", player, Position(npc) - engine::Vector3{10, 0, 0}, {1, 0}, false);
        area->HitCheckTime = {0.05f, 0.1f};
        area->StartSkill(player);
        EXPECT_EQ(HitsOver(npc, 20), std::vector<int>{kNormal}) << "the normal hit lands, the missing big one is skipped";
    }
    RushStrike* strike = Rush("Skills/RunAndTeleportSkillControl", true);
    strike->DamageObject.prefab = "Skills/NoSuchDamageObject";
    Tick(120);
    for (const char* message : {"Skill owner without the hit definition it uses: 6", "Skill without the child it spawns: \"Skills/NoSuchDamageObject\""})
        EXPECT_LE(std::count(warnings.begin(), warnings.end(), message), 1) << message;
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Skill without the child it spawns: \"Skills/NoSuchDamageObject\""), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
