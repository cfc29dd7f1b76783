// The scripted ultimates on the test floor: where the time break and the white glow put their owner and what
// their rays reach, the white glow removed early, the shield's late entries turning with the owner, and the
// globe's hit limits, landing and beam end. Then mirror duels of every shipped fighter that carries one.

#include "SkillFloor.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "fighters/FighterPhysicController.h"
#include "skills/BeamSkill.h"
#include "skills/DelayMultiHitSkill.h"
#include "skills/EnergyGlobeControl.h"
#include "skills/ImmuteSkillControl.h"
#include "skills/ThunderSkillControl.h"
#include "skills/TimeBreakControl.h"
#include "skills/UltimateKiBlast.h"
#include "skills/WhiteGlowControl.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace skilltest;
using S = StateID;

// Drives the scripted ultimates frame by frame and reads back positions, hit points, the owner's
// hurt box and logged messages. Most tests fire a move through the player's ultimate state with a
// projectile list cut down to that one move, then wait on a condition and check in the very frame
// it turned true. Where fields must be set before a move starts, the test spawns it by hand and
// starts it afterwards. The mirror duels at the end leave this fixture: they run shipped levels on
// the plain test floor and let both sides fire in turn.
class ScriptedMovesTest : public SkillFloor {
protected:
    // The player's ultimate move spawns the move; returns it once spawned.
    template <typename Skill>
    Skill* Fire(const char* path, engine::Vector3 offset = {14, 4, 0}) {
        playerLevel->ultimateMoveData.projectiles = {Projectile{path, 0, offset, false}};
        player->LoadStateData();
        player->ChangeState(player->ultimateSkillState);
        // The search goes by type alone, so an earlier move of the same type must be gone before
        // the next call, or that one could be returned. Tests that fire in a loop therefore go
        // back to idle and tick between cases.
        for (int i = 0; i < 5; ++i) {
            Tick();
            if (auto* skill = app->FindObjectOfType<Skill>()) return skill;
        }
        // ADD_FAILURE does not stop the test, so callers assert on the returned pointer before
        // using it.
        ADD_FAILURE() << "no move from " << path;
        return nullptr;
    }

    // The fighters placed; a few frames let the camera frame them.
    void Place(float playerX, float npcX) {
        player->physicHandler->Teleport({playerX, kStandY});
        npc->physicHandler->Teleport({npcX, kStandY});
        Tick(30);
    }

    // The glow sprites below the fighter's skeleton.
    static std::vector<engine::SpriteRenderer*> Glow(BaseCharacter* fighter) {
        // The pointers stay useful across a whole move: a test collects them once and compares the
        // same sprites before, during and after it.
        std::vector<engine::SpriteRenderer*> glow;
        for (auto* sprite : fighter->AnimatorTransform()->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (sprite->gameObject()->name().ends_with(WhiteGlowControl::kGlowSuffix)) glow.push_back(sprite);
        return glow;
    }

    // Extents are half the collider's size, so this is how far from a wall the fighter's centre
    // stops when its body touches the wall.
    float HalfBody() const { return player->physicHandler->PhysicCollider()->bounds().extents().x; }
};

TEST_F(ScriptedMovesTest, TimeBreakLandsTowardTheMiddleAndItsRayReachesOnlyNearby) {
    struct Case {
        float playerX, npcX;
        float stepAway;  // the opponent steps back this far after the first vanish
        bool normalHit;
    };
    // The first two cases leave the opponent within the ray's reach on either side of the stage;
    // the last two repeat them with a 30 unit step back, which takes it out of reach.
    const std::vector<Case> cases = {{-30, 30, 0, true}, {30, -30, 0, true}, {-30, 30, 30, false}, {30, -30, 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.npcX) + " away " + std::to_string(c.stepAway));
        Place(c.playerX, c.npcX);
        // Hit points are refilled per case so that damage from earlier cases cannot add up and
        // kill the opponent.
        npc->SetHP(1000);
        auto* move = Fire<TimeBreakControl>("Skills/TimeBreakControl");
        ASSERT_NE(move, nullptr);
        // A jump of more than one unit from the starting place marks the vanish. The landing spot
        // is checked in that same frame, before the move goes on.
        ASSERT_TRUE(TickUntil([&] { return std::fabs(Position(player).x - c.playerX) > 1; }, 60)) << "the first vanish";
        // With the opponent at 30 this is -1, so the owner lands at 30 minus EnemyOffset; at -30
        // it is 1, and the owner lands at -30 plus EnemyOffset.
        float middle = c.npcX < 0 ? 1.0f : -1.0f;  // the side of the opponent toward the screen's middle
        EXPECT_NEAR(Position(player).x, c.npcX + middle * move->EnemyOffset, 0.01f);
        EXPECT_FALSE(player->bodyCollider()->enabled()) << "unhittable while it vanishes";
        // Subtracting the middle direction moves the opponent outward, away from the owner: from
        // 30 it goes to 30 + 30 = 60, from -30 to -60.
        if (c.stepAway > 0) npc->physicHandler->Teleport({c.npcX - middle * c.stepAway, kStandY});
        std::vector<int> hits = HitsOver(npc, 110);
        ASSERT_FALSE(hits.empty());
        // Out of the ray's reach the normal hit must be absent, so the series then opens with
        // something else. The emptiness check above has to come first, since front and back need
        // an element.
        EXPECT_EQ(hits.front() == kNormal, c.normalHit);
        EXPECT_EQ(hits.back(), kBig) << "the second vanish closes with the hard hit";
        EXPECT_TRUE(player->bodyCollider()->enabled());
        player->ChangeState(player->idleState);
        Tick(30);
        EXPECT_EQ(app->FindObjectOfType<DelayMultiHitSkill>() != nullptr, false) << "the flurry has played out";
    }
}

TEST_F(ScriptedMovesTest, TimeBreakFlurryFollowsOnlyAVictimThatReels) {
    Place(-30, 30);
    auto* move = Fire<TimeBreakControl>("Skills/TimeBreakControl");
    ASSERT_NE(move, nullptr);
    // The first hit is recognised by hit points dropping below 1000, so this relies on the
    // opponent starting with at least that many; with fewer the wait would end at once.
    ASSERT_TRUE(TickUntil([&] { return HP(npc) < 1000; }, 90));
    auto* flurry = app->FindObjectOfType<DelayMultiHitSkill>();
    ASSERT_NE(flurry, nullptr);
    // The distance is taken before the victim is shifted by 5 units. A flurry that stayed where it
    // spawned would be off by those 5 units afterwards.
    engine::Vector3 offset = flurry->transform()->position() - Position(npc);
    npc->physicHandler->Teleport({Position(npc).x + 5, kStandY});
    Tick(2);
    engine::Vector3 now = flurry->transform()->position() - Position(npc);
    EXPECT_NEAR(now.x, offset.x, 0.01f) << "it keeps beside the victim";
}

TEST_F(ScriptedMovesTest, WhiteGlowPassesToTheFarSideInsideTheWalls) {
    struct Case {
        float playerX, npcX;
        float expected;  // the owner's x after the pass
    };
    const float offset = 14;
    // The pass ends 14 units beyond the opponent: 30 + 14 = 44, or -30 - 14 = -44. In the last
    // case the opponent stands 10 units from the right wall, so the far side would lie 4 units
    // beyond it, and the owner stops half a body short of the wall instead.
    const std::vector<Case> cases = {{-30, 30, 30 + offset}, {30, -30, -30 - offset}, {100, kRightWall - 10, kRightWall - HalfBody()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.npcX);
        Place(c.playerX, c.npcX);
        auto* move = Fire<WhiteGlowControl>("Skills/WhiteGlowControl");
        ASSERT_NE(move, nullptr);
        // A hit character marks the pass as made, and the owner's place is read in that frame.
        ASSERT_TRUE(TickUntil([&] { return move->HitCharacter() != nullptr; }, 120));
        EXPECT_NEAR(Position(player).x, c.expected, 0.01f);
        EXPECT_TRUE(npc->mCustomAnimFlow) << "the victim is held in its hurt animation";
        player->ChangeState(player->idleState);
        Tick(5);
    }
}

TEST_F(ScriptedMovesTest, WhiteGlowRemovedEarlyFreesTheVictimAndClearsTheGlow) {
    auto glow = Glow(player);
    ASSERT_EQ(glow.size(), 2u);
    for (auto* sprite : glow) EXPECT_FALSE(sprite->enabled()) << "clear and off outside the move";
    auto* move = Fire<WhiteGlowControl>("Skills/WhiteGlowControl");
    ASSERT_NE(move, nullptr);
    ASSERT_TRUE(TickUntil([&] { return move->HitCharacter() != nullptr; }, 120));
    for (auto* sprite : glow) {
        EXPECT_TRUE(sprite->enabled());
        EXPECT_FLOAT_EQ(sprite->GetColor().a, 1) << "faded in";
    }
    EXPECT_FALSE(player->bodyCollider()->enabled()) << "passing through the opponent";

    // The move is destroyed while the fighter is still in the middle of it, with no state change
    // by the test, so releasing the victim, restoring the hurt box and clearing the glow must
    // follow from the removal itself. The tick gives that removal a frame to take effect.
    engine::Destroy(move->gameObject());
    Tick();
    EXPECT_FALSE(npc->mCustomAnimFlow);
    EXPECT_TRUE(player->bodyCollider()->enabled());
    for (auto* sprite : glow) {
        EXPECT_FALSE(sprite->enabled());
        EXPECT_FLOAT_EQ(sprite->GetColor().a, 0);
    }
    EXPECT_EQ(app->FindObjectOfType<BeamSkill>(), nullptr) << "no beam was left behind";
}

TEST_F(ScriptedMovesTest, WhiteGlowClosesWithItsBeamAndTheBeamGoesWithTheMove) {
    auto* move = Fire<WhiteGlowControl>("Skills/WhiteGlowControl");
    ASSERT_NE(move, nullptr);
    ASSERT_TRUE(TickUntil([&] { return app->FindObjectOfType<BeamSkill>() != nullptr; }, 240));
    EXPECT_FALSE(npc->mCustomAnimFlow) << "released for the beam";
    // Only the move is destroyed here, never the beam directly, so the beam can be gone two frames
    // later only if it ends along with its move.
    engine::Destroy(move->gameObject());
    Tick(2);
    EXPECT_EQ(app->FindObjectOfType<BeamSkill>(), nullptr);
}

TEST_F(ScriptedMovesTest, ShieldEntriesWaitingToStartTurnWithTheOwner) {
    auto* move = Fire<ImmuteSkillControl>("Skills/ImmuteSkillControl");
    ASSERT_NE(move, nullptr);
    EXPECT_FALSE(player->bodyCollider()->enabled());
    // Looks the blast up afresh on each call, because a blast found earlier may have started
    // since. Null means that no blast on the floor is still waiting.
    auto waiting = [&]() -> UltimateKiBlast* {
        for (auto* blast : app->FindObjectsOfType<UltimateKiBlast>())
            if (!blast->IsStarted()) return blast;
        return nullptr;
    };
    ASSERT_TRUE(TickUntil([&] { return waiting() != nullptr; }, 60));
    // The x of the right vector is the facing: close to 1 looks right, close to -1 looks left.
    EXPECT_GT(waiting()->transform()->right().x, 0.99f);
    // Putting the opponent 40 units to the owner's left makes the owner turn. The three frames
    // must stay shorter than the entry's delay, or nothing would be left waiting to look at.
    npc->physicHandler->Teleport({Position(player).x - 40, kStandY});
    Tick(3);
    ASSERT_NE(waiting(), nullptr);
    EXPECT_LT(waiting()->transform()->right().x, -0.99f) << "it turned with the owner";
    ASSERT_TRUE(TickUntil([&] { return waiting() == nullptr; }, 60)) << "and started late";
    engine::Destroy(move->gameObject());
    Tick();
    EXPECT_TRUE(player->bodyCollider()->enabled());
}

TEST_F(ScriptedMovesTest, ShieldTimelineWaitsForAnOwner) {
    // Naming the player at the spawn is not enough to run the timeline: StartSkill is not called
    // here, and the time must stay at 0 until ForceOwner supplies the owner.
    auto* move = Spawn<ImmuteSkillControl>("Skills/ImmuteSkillControl", player, Position(player), {1, 0}, false);
    ASSERT_NE(move, nullptr);
    Tick(30);
    EXPECT_EQ(move->CurrentTime(), 0);
    EXPECT_TRUE(app->FindObjectsOfType<UltimateKiBlast>().empty());
    move->ForceOwner(player);
    Tick(30);
    EXPECT_GT(move->CurrentTime(), 0.4f);
    EXPECT_FALSE(app->FindObjectsOfType<UltimateKiBlast>().empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ScriptedMovesTest, ThunderStrikesAtTheOpponentsGroundPointAndLeavesTheOwnerHittable) {
    Place(-30, 40);
    auto* move = Fire<ThunderSkillControl>("Skills/ThunderSkillControl");
    ASSERT_NE(move, nullptr);
    int hp = HP(npc);
    ASSERT_TRUE(TickUntil([&] { return HP(npc) < hp; }, 60));
    EXPECT_TRUE(player->bodyCollider()->enabled());
    // Read in the frame of the first damage, so the strike has to land while the owner is still in
    // the air.
    EXPECT_GT(Position(player).y, kStandY + 1) << "the owner rises on its path";
    Tick(90);
    EXPECT_NEAR(Position(player).y, kStandY, 0.5f) << "and comes back down";
}

// Starts the globe by hand rather than through the projectile list, so that its hit limit and
// speed can be set between the spawn and the start.
class GlobeTest : public ScriptedMovesTest {
protected:
    // A globe carried ahead and below the owner, started by hand in a running ultimate move.
    EnergyGlobeControl* Globe(int smallHits, float speed) {
        // With the list emptied, the ultimate state adds no projectile of its own and the globe
        // spawned below is the only one.
        playerLevel->ultimateMoveData.projectiles.clear();
        player->LoadStateData();
        player->ChangeState(player->ultimateSkillState);
        Tick();
        auto* globe = Spawn<EnergyGlobeControl>("Skills/EnergyGlobeControl", player, player->CalculatorSpawnPosition({-10, 6, 0}), {1, 0}, false);
        if (!globe) return nullptr;
        globe->SmallHitNum = smallHits;
        globe->MoveSpeed = speed;
        globe->StartSkill(player);
        return globe;
    }
};

TEST_F(GlobeTest, SmallHitsUpToTheLimitThenOneBigHitOnLanding) {
    struct Case {
        int smallHits;
        std::vector<int> hits;
    };
    for (const Case& c : {Case{1, {kNormal, kBig}}, Case{3, {kNormal, kNormal, kNormal, kBig}}}) {
        SCOPED_TRACE(c.smallHits);
        Place(-30, 30);
        npc->SetHP(1000);
        auto* globe = Globe(c.smallHits, 40);
        ASSERT_NE(globe, nullptr);
        // The whole list must match over 240 frames, so one small hit too many or a second landing
        // fails the case. A limit of 3 gives three normal hits and then a single big one.
        EXPECT_EQ(HitsOver(npc, 240), c.hits) << "the landing comes once";
        EXPECT_TRUE(globe->Landed());
        EXPECT_EQ(State(player), S::IdleStateID) << "the landing ended the move";
        EXPECT_GE(Position(player).y, kStandY - 0.01f) << "never driven into the ground";
        engine::Destroy(globe->gameObject());
        Tick(60);
    }
}

TEST_F(GlobeTest, ABeamInThePathEndsTheMoveWithoutLanding) {
    Place(-30, 30);
    // The beam stands at x 0, halfway between the fighters at -30 and 30, so the globe meets it
    // before it reaches the opponent.
    Obstacle<StandInBeam>(kKiBeamTag, {0, kStandY, 0});
    auto* globe = Globe(1, 40);
    ASSERT_NE(globe, nullptr);
    int hp = HP(npc);
    ASSERT_TRUE(TickUntil([&] { return State(player) != S::UltimateSkillStateID; }, 240));
    EXPECT_EQ(State(player), S::IdleStateID);
    // This fails only when the globe has landed and the opponent has lost more than one normal
    // hit. The last check is stricter: 60 frames later no hit points may be missing.
    EXPECT_FALSE(globe->Landed() && HP(npc) < hp - kNormal) << "no big hit";
    Tick(60);
    EXPECT_EQ(HP(npc), hp);
}

// Templates that are not there and hit definitions the level lacks: each logged once, the move goes on.
TEST_F(ScriptedMovesTest, MissingTemplatesAndDefinitionsAreLoggedOnceAndSkipped) {
    auto& hits = playerLevel->hitDataList;
    // remove_if only moves the kept definitions to the front; erase then cuts off the rest. With
    // both entries gone, none of the moves below finds the ultimate's hits.
    hits.erase(std::remove_if(hits.begin(), hits.end(), [](const HitData& h) {
                   return h.index == HitDataIndexName::ULTIMATE_MOVE_0 || h.index == HitDataIndexName::ULTIMATE_MOVE_1;
               }), hits.end());
    player->ChangeState(player->ultimateSkillState);
    Tick();
    engine::Vector3 at = Position(player) + engine::Vector3{14, 4, 0};
    auto* timeBreak = Spawn<TimeBreakControl>("Skills/TimeBreakControl", player, at, {1, 0}, false);
    auto* glow = Spawn<WhiteGlowControl>("Skills/WhiteGlowControl", player, at, {1, 0}, false);
    auto* shield = Spawn<ImmuteSkillControl>("Skills/ImmuteSkillControl", player, at, {1, 0}, false);
    auto* thunder = Spawn<ThunderSkillControl>("Skills/ThunderSkillControl", player, at, {1, 0}, false);
    auto* globe = Spawn<EnergyGlobeControl>("Skills/EnergyGlobeControl", player, at, {1, 0}, false);
    ASSERT_TRUE(timeBreak && glow && shield && thunder && globe);
    // The paths are replaced after the spawn and before StartSkill, so the moves run with the
    // missing templates from their first frame. Two moves share the flurry path.
    timeBreak->NormalHitEffect = glow->HitEffect = "Skills/NoSuchFlurry";
    glow->BeamSkillData.prefab = "Skills/NoSuchBeam";
    // The casts give both moves their common base type, which the braced list needs in order to
    // deduce a single element type.
    for (auto* timeline : {static_cast<BulletTimelineSkill*>(shield), static_cast<BulletTimelineSkill*>(thunder)})
        for (Projectile& record : timeline->BulletConfig) record.prefab = "Skills/NoSuchBlast";
    globe->ExplodePrefab = "Effects/NoSuchBurst";
    for (BaseSkill* move : std::initializer_list<BaseSkill*>{timeBreak, glow, shield, thunder, globe}) move->StartSkill(player);
    int hp = HP(npc);
    Tick(240);
    EXPECT_EQ(HP(npc), hp) << "nothing to hit with";
    for (const char* path : {"Skills/NoSuchFlurry", "Skills/NoSuchBeam", "Skills/NoSuchBlast"})
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), [&](const std::string& w) { return w.find(path) != std::string::npos; }), 1)
            << path;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The direct placement of the time break, the white glow and the globe: short of the walls, and the physics
// takes the new place as its own.
TEST_F(ScriptedMovesTest, DirectPlacementStopsAtTheWallsAndTellsThePhysics) {
    struct Case {
        float to, expected;
    };
    const float half = HalfBody();
    // A target inside the stage is kept as it is, 20 stays 20. One 30 units beyond a wall is
    // pulled back to half a body inside that wall.
    for (Case c : {Case{20, 20}, Case{kRightWall + 30, kRightWall - half}, Case{kLeftWall - 30, kLeftWall + half}}) {
        SCOPED_TRACE(c.to);
        Place(0, 60);
        ScriptedMove::PlaceFighter(player, {c.to, kStandY + 10, 0});
        EXPECT_NEAR(Position(player).x, c.expected, 0.01f);
        // One frame of physics shows whether the body took the new place too; had it kept the old
        // one, the fighter would be drawn back here.
        Tick();
        EXPECT_NEAR(Position(player).x, c.expected, 0.01f) << "the physics keeps it there";
    }
}

// Every shipped fighter level whose ultimate is one of these moves, in a mirror duel: each side in turn fires
// its ultimate at the other until one falls. Nothing is logged as an error on the way.
const std::vector<std::string> kScriptedLevels = {
    "Ravenna_3", "Tovo_2", "Vex_3", "Wren_1",               // time break
    "Lyss_3", "Morrow_1", "Pim_2", "Tamsin_1",              // white glow
    "Ilka_3", "OrinVale_2", "YunaDask_1",                   // shield
    "Gorm_2", "HaloPrime_2", "Sable_1", "Wren_3",           // thunder
    "Bastion_1", "Thane_2", "YunaDask_3",                   // globe
};

// Built on the plain floor rather than SkillFloor, so the test registers the effect and skill
// templates itself, before Start brings in the fighters.
class ScriptedMirrorDuel : public testsupport::TestFloor, public ::testing::WithParamInterface<std::string> {
protected:
    // Empties the resource cache after each level, so that what one duel loaded does not carry
    // over into the next.
    void TearDown() override { engine::Resources::ClearCache(); }
};

TEST_P(ScriptedMirrorDuel, EachSideInTurnUntilOneFalls) {
    RegisterEffectTemplates();
    RegisterSkillTemplates();
    Start(ShippedLevels({GetParam()}), ShippedLevels({GetParam()}), -40, 40);
    // A quarter of the hit points lets a duel end within the 30 rounds.
    for (BaseCharacter* fighter : {player, npc}) fighter->SetHP(fighter->maxHP() / 4);
    BaseCharacter* turn = player;
    for (int round = 0; round < 30 && !player->isDead() && !npc->isDead(); ++round) {
        // Both sides get their energy refilled each round, so a long duel does not run short of
        // it.
        for (auto info : {playerInfo, npcInfo}) info->TotalKI = 1000;
        turn->ChangeState(turn->ultimateSkillState);
        ASSERT_TRUE(TickUntil([&] { return State(turn) != S::UltimateSkillStateID; }, 10 * 60)) << "the move ends";
        // The result is ignored on purpose: if the fighters are not both idle after these frames,
        // the next round starts anyway. Only a move that never ends fails the duel.
        TickUntil([&] { return player->isDead() || npc->isDead() || (State(player) == S::IdleStateID && State(npc) == S::IdleStateID); }, 5 * 60);
        turn = turn == player ? npc : player;
    }
    // Comparing the two flags demands exactly one fallen side: a double knockout fails, and so
    // does a duel with both still standing after 30 rounds.
    EXPECT_TRUE(player->isDead() != npc->isDead()) << "one side fell";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The level name becomes part of the test name, so entries must be unique and hold only letters,
// digits and underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(Shipped, ScriptedMirrorDuel, ::testing::ValuesIn(kScriptedLevels),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
