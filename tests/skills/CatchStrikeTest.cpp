// The rope strike on the test floor, fired by the super attack as in a match: the catch bullet, the rope, the
// pull into the strike and who may be hit meanwhile; two rope moves at once; a catch bullet thrown alone.

#include "SkillFloor.h"

#include "engine/core/Application.h"
#include "fighters/HitboxArea.h"
#include "skills/CatchAndHitSkillControl.h"
#include "skills/CatchRope.h"
#include "skills/RopeCatchSkill.h"

#include <string>
#include <vector>

namespace {

using namespace skilltest;
using S = StateID;

class CatchStrikeTest : public SkillFloor {
protected:
    // The fighter's super attack throws the rope and starts the strike; returns the strike once spawned.
    CatchAndHitSkillControl* Catch(BaseCharacter* fighter) {
        auto level = fighter == player ? playerLevel : npcLevel;
        level->superMoveData.Projectiles = {Projectile{"Skills/CatchRope", 0, {6, 4, 0}, true},
                                            Projectile{"Skills/CatchAndHitSkillControl", 0, {}, false}};
        fighter->LoadStateData();
        fighter->ChangeState(fighter->superSkillState);
        CatchAndHitSkillControl* strike = nullptr;
        TickUntil([&] { return (strike = CatchAndHitSkillControl::Of(fighter)) != nullptr; }, 5);
        EXPECT_NE(strike, nullptr);
        return strike;
    }

    static float RopeLength(const CatchRope* rope) { return rope->transform()->localScale().x; }
};

TEST_F(CatchStrikeTest, TheOpponentIsPulledAtDashSpeedIntoRayReachThenTheSeriesLands) {
    npc->SetHP(1000);
    int hp = HP(npc);
    CatchAndHitSkillControl* strike = Catch(player);
    ASSERT_NE(strike, nullptr);
    const float ownerX = Position(player).x;
    ASSERT_TRUE(TickUntil([&] { return strike->CurrentStep() == 0; }, 120)) << "the preparation ends";
    EXPECT_EQ(HP(npc), hp - kNormal) << "the catch bullet's broken hit";
    hp = HP(npc);
    std::vector<float> steps;
    float last = Position(npc).x;
    while (strike->CurrentStep() == 0 && steps.size() < 120) {
        Tick();
        steps.push_back(last - Position(npc).x);
        last = Position(npc).x;
    }
    ASSERT_EQ(strike->CurrentStep(), 1) << "the pulled opponent came into reach";
    ASSERT_GE(steps.size(), 3u);
    // The first frame's pull lands at the next physics step; the frame of the contact pulls no more.
    for (std::size_t i = 1; i + 1 < steps.size(); ++i) EXPECT_NEAR(steps[i], strike->DashSpeed * kFrameStep, 0.01f) << i;
    EXPECT_FLOAT_EQ(Position(player).x, ownerX) << "the owner stays where it is";
    EXPECT_LT(Position(npc).x - ownerX, strike->DetectOffset + 20) << "the opponent stands in reach";
    // The first hit with the super attack's push at the contact, two more, then its big hit.
    EXPECT_EQ(hp - HP(npc), kPush);
    EXPECT_EQ(HitsOver(npc, 90), (std::vector<int>{kPush, kPush, kSuper}));
    EXPECT_EQ(State(player), S::IdleStateID);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CatchStrikeTest, TheOwnerIsUnhittableFromTheStartUntilTheContactIsAccepted) {
    CatchAndHitSkillControl* strike = Catch(player);
    ASSERT_NE(strike, nullptr);
    EXPECT_FALSE(player->bodyCollider()->enabled()) << "while winding up";
    ASSERT_TRUE(TickUntil([&] { return strike->CurrentStep() == 0; }, 120));
    EXPECT_FALSE(player->bodyCollider()->enabled()) << "while pulling";
    ASSERT_TRUE(TickUntil([&] { return strike->CurrentStep() == 1; }, 120));
    EXPECT_TRUE(player->bodyCollider()->enabled()) << "from the accepted contact";
    EXPECT_EQ(CatchRope::Of(player), nullptr) << "the contact takes the rope away";
    Tick();
    EXPECT_EQ(strike->CurrentObject(), nullptr) << "and the catch bullet";
}

TEST_F(CatchStrikeTest, ACatchHoldsTheRopeUntilThePreparationEndsThenItShrinksToNothing) {
    // The strike only keeps the flags here; the rope follows them.
    auto* strike = Spawn<CatchAndHitSkillControl>("Skills/CatchAndHitSkillControl", player, Position(player), {1, 0}, false);
    strike->ForceOwner(player);
    auto* rope = Spawn<CatchRope>("Skills/CatchRope", player, Position(player), {1, 0});
    EXPECT_FLOAT_EQ(RopeLength(rope), CatchRope::kScale);
    Tick(10);
    const float stretched = RopeLength(rope);
    EXPECT_NEAR(stretched, CatchRope::kScale + 10 * kFrameStep * rope->moveSpeedForward, 0.01f);
    strike->SetIsStand(true);
    Tick(10);
    EXPECT_FLOAT_EQ(RopeLength(rope), stretched) << "held by the catch";
    strike->OnAnimComplete(strike->PrepareAnim);
    EXPECT_FALSE(strike->GetIsStand());
    ASSERT_TRUE(TickUntil([&] { return RopeLength(rope) <= 0; }, 60)) << "drawn back";
    float x = rope->transform()->position().x;
    Tick(10);
    EXPECT_EQ(RopeLength(rope), 0) << "and it stays so";
    EXPECT_FLOAT_EQ(rope->transform()->position().x, x);
}

TEST_F(CatchStrikeTest, TheCatchBulletsHitIsBrokenForGoodAndAnyHurtAreaItMeetsHoldsIt) {
    HitData* hit = player->GetHitData(HitDataIndexName::ULTIMATE_MOVE_1);
    hit->hitType = HitType::Normal;
    // Thrown alone, with no strike of its owner to tell.
    auto* bullet = Spawn<RopeCatchSkill>("Skills/RopeCatchSkill", player, Position(player) + engine::Vector3{8, 4, 0}, {1, 0});
    int hp = HP(npc);
    ASSERT_TRUE(TickUntil([&] { return !bullet->IsMoving(); }, 60));
    EXPECT_EQ(HP(npc), hp - kNormal);
    EXPECT_EQ(hit->hitType, HitType::Broken) << "the definition's own record";
    EXPECT_EQ(bullet->transform()->parent()->gameObject()->GetComponent<HitboxArea>()->parent.get(), npc) << "it sits on the victim";
    Tick(30);
    EXPECT_EQ(HP(npc), hp - kNormal) << "one catch";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each rope steers by its own owner's strike: the player's winds up first and is pulling while the other
// fighter's still winds up. No bullets, so neither catch ends the other's move.
TEST_F(CatchStrikeTest, TwoRopeMovesAtOnceKeepTheirOwnFlags) {
    engine::Ref<CatchAndHitSkillControl> first = Catch(player);
    first->bulletObject.clear();
    Tick(12);
    engine::Ref<CatchAndHitSkillControl> second = Catch(npc);
    ASSERT_TRUE(first && second);
    second->bulletObject.clear();
    EXPECT_EQ(CatchAndHitSkillControl::I(), second.get()) << "the newest";
    CatchRope* playerRope = CatchRope::Of(player);
    CatchRope* npcRope = CatchRope::Of(npc);
    ASSERT_TRUE(playerRope && npcRope && playerRope != npcRope);
    ASSERT_TRUE(TickUntil([&] { return !first || first->CurrentStep() != -1; }, 120));
    ASSERT_TRUE(first && second);
    ASSERT_EQ(second->CurrentStep(), -1);
    EXPECT_TRUE(first->GetIsRopeReturn());
    EXPECT_FALSE(second->GetIsRopeReturn());
    ASSERT_TRUE(engine::IsAlive(playerRope) && engine::IsAlive(npcRope));
    float mine = RopeLength(playerRope), theirs = RopeLength(npcRope);
    Tick();
    EXPECT_LT(RopeLength(playerRope), mine) << "the first strike's rope retracts";
    EXPECT_GT(RopeLength(npcRope), theirs) << "the other one still stretches";
}

TEST_F(CatchStrikeTest, AStrikeRemovedEarlyTakesItsBulletAlongAndGivesTheHurtBoxBack) {
    CatchAndHitSkillControl* strike = Catch(player);
    ASSERT_TRUE(TickUntil([&] { return strike->CurrentObject() != nullptr; }, 60));
    engine::Ref<engine::GameObject> bullet(strike->CurrentObject());
    player->ChangeState(player->idleState);
    Tick();
    EXPECT_FALSE(bullet) << "no bullet left flying on its own";
    EXPECT_TRUE(player->bodyCollider()->enabled());
}

}  // namespace
