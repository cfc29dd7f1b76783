// Beams on the test floor: hit cadence and the big hit, the struggle, pushes and losses, and the reports that
// end the owner's move.

#include "SkillFloor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fighters/FighterEffectSpam.h"
#include "skills/EnergyBeam.h"
#include "skills/EnergyBeamNew.h"
#include "skills/EffectTemplates.h"
#include "skills/SkillTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using S = StateID;
constexpr int kBigHit = skilltest::kBig;  // the normal hits take 10

class BeamTest : public skilltest::SkillFloor {
protected:
    void SetUp() override {
        // Both sides get the same push speed, which the struggle test relies on when it expects
        // two beams to hold each other still.
        for (auto& level : {playerLevel, npcLevel}) level->ultimateMoveData.pushSpeed = 40;
        SkillFloor::SetUp();
    }

    // The fighter's ultimate move fires the beam at once, a little ahead of it.
    template <typename Beam>
    Beam* Fire(BaseCharacter* owner, const char* path) {
        // Writes the projectile into the fighter's level data, reloads the states so the ultimate
        // picks it up, then enters that state and returns the beam that appeared.
        CharacterInfo& level = owner == player ? *playerLevel : *npcLevel;
        level.ultimateMoveData.projectiles = {Projectile{path, 0, {8, 0, 0}, false}};
        owner->LoadStateData();
        // Both fighters may fire the same beam type. The list taken before the move lets the
        // search below skip the rival's beam and return the new one.
        std::vector<Beam*> before = app->FindObjectsOfType<Beam>();
        owner->ChangeState(owner->ultimateSkillState);
        Tick(2);
        for (Beam* beam : app->FindObjectsOfType<Beam>())
            if (std::find(before.begin(), before.end(), beam) == before.end()) return beam;
        // Records a failure without stopping, so the caller gets null.
        ADD_FAILURE() << "no beam fired";
        return nullptr;
    }
};

TEST_F(BeamTest, ReportsReachTheOwnersCurrentState) {
    enum class In { Ultimate, Combo, Idle };
    struct Case {
        In in;
        SuperSkillReloadParam report;
        S after;
        bool losesHP;
    };
    // The three flags are end of skill, beam struggle and lost fight, in that order. The loss
    // outranks the others: with it set, the fighter ends in the hit state whether or not the
    // struggle flag is set.
    const std::vector<Case> cases = {
        {In::Ultimate, {true, false, false}, S::IdleStateID, false},      // the move is over
        {In::Ultimate, {false, true, false}, S::UltimateSkillStateID, false},  // a struggle: push mode
        {In::Ultimate, {true, true, true}, S::HitNormalStateID, true},    // lost: the fighter's own losing hit
        {In::Ultimate, {true, false, true}, S::HitNormalStateID, true},   // missed
        {In::Combo, {true, false, false}, S::AtkComboStateID, false},     // not the combo's own result
        {In::Idle, {true, false, false}, S::IdleStateID, false},
    };
    auto* reporter = player->effectSpam->SpawnPrefab("Skills/EnergyBeam")->gameObject()->GetComponent<BaseSkill>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases.data()));
        // Returning to idle first keeps the state left by one case from deciding the next.
        player->ChangeState(player->idleState);
        Tick();
        if (c.in == In::Ultimate) player->ChangeState(player->ultimateSkillState);
        if (c.in == In::Combo) player->ChangeState(player->atkComboState[0]);
        // The reporter is never started; a forced owner is enough for Report to find the fighter.
        reporter->ForceOwner(player);
        // Read again for each case, since earlier losing cases have already lowered it.
        int hp = HP(player);
        reporter->Report(c.report.isEndSkill, c.report.isHitSuperSkill, c.report.isLosehitFight);
        EXPECT_EQ(State(player), c.after);
        EXPECT_EQ(HP(player) < hp, c.losesHP);
    }
}

TEST_F(BeamTest, NewBeamHitsEachVictimFourTimesSpacedThenBigAndEndsTheMove) {
    // The beam is destroyed when the move ends. A Ref then tests false, where a plain pointer
    // would dangle.
    engine::Ref<EnergyBeamNew> beam(Fire<EnergyBeamNew>(player, "Skills/EnergyBeamNew"));
    int hp = HP(npc);
    std::vector<float> times;
    std::vector<int> hits;
    // Samples the victim's health once per frame and records every change as a hit. The loop stops
    // when the move ends, or after 300 frames if it never does.
    for (int i = 0; i < 300 && State(player) == S::UltimateSkillStateID; ++i) {
        Tick();
        if (HP(npc) != hp) {
            hits.push_back(hp - HP(npc));
            times.push_back(engine::Time::time());
        }
        hp = HP(npc);
    }
    // Five hits give five times. The loop below checks the three gaps between the four normal hits
    // and leaves out the gap before the big one.
    EXPECT_EQ(hits, (std::vector<int>{10, 10, 10, 10, kBigHit}));
    // The normal hits are spaced; the big hit comes at the next contact.
    for (std::size_t i = 1; i + 1 < times.size(); ++i) EXPECT_GT(times[i] - times[i - 1], BeamSkill::kHitInterval);
    EXPECT_EQ(State(player), S::IdleStateID) << "the big hit ends the move";
    EXPECT_FALSE(beam) << "and the move's end takes the beam";
}

TEST_F(BeamTest, BeamCountsFiveNormalHitsOverAllVictimsThenTheBigHit) {
    Fire<EnergyBeam>(player, "Skills/EnergyBeam");
    // Five normal hits come before the big one, one more than EnergyBeamNew gives a victim. The
    // struggle test uses the same sum for its winner.
    EXPECT_EQ(HitsOver(npc, 180), (std::vector<int>{10, 10, 10, 10, 10, kBigHit}));
    EXPECT_EQ(State(player), S::IdleStateID);
}

TEST_F(BeamTest, NewBeamMirroredWhenSpawnedFacingLeft) {
    auto* beam = Fire<EnergyBeamNew>(npc, "Skills/EnergyBeamNew");
    // The beam is mirrored by a negative x scale, not by rotation. Its right vector still points
    // to +x, so code that needs the travel direction must ask MoveDirection.
    EXPECT_FLOAT_EQ(beam->transform()->right().x, 1);
    EXPECT_LT(beam->transform()->localScale().x, 0);
    EXPECT_EQ(beam->MoveDirection(), -1);
    Tick(5);
    EXPECT_LT(beam->endPoint->position().x, beam->startPoint->position().x) << "it still grows toward the player";
}

TEST_F(BeamTest, NewBeamMeetingAnyBeamEndsItsMove) {
    Fire<EnergyBeamNew>(player, "Skills/EnergyBeamNew");
    auto* rival = Fire<EnergyBeam>(npc, "Skills/EnergyBeam");
    ASSERT_TRUE(TickUntil([&] { return State(player) != S::UltimateSkillStateID; }, 120));
    // Idle, not a hit state: the meeting ends the move without counting as a loss.
    EXPECT_EQ(State(player), S::IdleStateID);
    Tick();
    EXPECT_FALSE(rival->gameObject()->GetComponent<EnergyBeamNew>());
}

TEST_F(BeamTest, StruggleStartsHoldsStillAndTheOutpushedBeamLoses) {
    engine::Ref<EnergyBeam> mine(Fire<EnergyBeam>(player, "Skills/EnergyBeam"));
    engine::Ref<EnergyBeam> theirs(Fire<EnergyBeam>(npc, "Skills/EnergyBeam"));
    ASSERT_TRUE(TickUntil([&] { return mine->InStruggle() && theirs->InStruggle(); }, 120));
    // Lets both beams settle into the struggle before the distance is taken as the reference.
    Tick(2);
    float held = mine->CurrentDistance();
    Tick(60);
    EXPECT_NEAR(mine->CurrentDistance(), held, 1e-3) << "equal speeds hold both still";
    EXPECT_EQ(State(player), S::UltimateSkillStateID);
    EXPECT_EQ(State(npc), S::UltimateSkillStateID);

    int npcHp = HP(npc);
    // Each tap speeds up the player's beam. With one tap every two frames the loop gives up after
    // 600 frames, and the assertion below then reports that nobody lost.
    for (int i = 0; i < 300 && State(npc) == S::UltimateSkillStateID; ++i) {
        Tap("SCREEN_TAB");
        Tick(2);
    }
    ASSERT_NE(State(npc), S::UltimateSkillStateID);
    EXPECT_LT(HP(npc), npcHp) << "the loser takes its own losing hit";
    EXPECT_GT(mine->CurrentSpeed(), mine->moveSpeed);
    EXPECT_EQ(State(player), S::UltimateSkillStateID) << "the winner grows on";
    Tick();
    EXPECT_FALSE(theirs) << "the losing move's end takes its beam";
    // Taken after the loser's own losing hit, so that only the winning beam's damage is measured
    // from here.
    int hp = HP(npc);
    ASSERT_TRUE(TickUntil([&] { return State(player) != S::UltimateSkillStateID; }, 600));
    EXPECT_LE(HP(npc), hp - (5 * 10 + kBigHit)) << "and ends with its big hit";
}

TEST_F(BeamTest, NoStruggleWhenTheFirstBeamContactSeesNoFighterAhead) {
    // Over the fighters' heads: the beams meet with no fighter in their line.
    engine::Ref<EnergyBeam> mine(Fire<EnergyBeam>(player, "Skills/EnergyBeam"));
    engine::Ref<EnergyBeam> theirs(Fire<EnergyBeam>(npc, "Skills/EnergyBeam"));
    // Lifted straight after firing, so that their first contact happens above the fighters.
    for (EnergyBeam* beam : {mine.get(), theirs.get()}) beam->transform()->Translate({0, 80, 0});
    Tick(60);
    // Down into the fighters' line: both see fighters now.
    for (EnergyBeam* beam : {mine.get(), theirs.get()}) beam->transform()->Translate({0, -80, 0});
    // Shows that both beams now see a fighter. The missing struggle below therefore comes from the
    // first contact, which is not judged again.
    ASSERT_TRUE(mine->CanHitOppenent());
    ASSERT_TRUE(theirs->CanHitOppenent());
    Tick(10);
    // The beams pass through each other; a hit fighter's move ends and takes its beam.
    for (const engine::Ref<EnergyBeam>& beam : {mine, theirs}) EXPECT_FALSE(beam && beam->InStruggle());
    EXPECT_LT(HP(npc), 1000);
}

TEST_F(BeamTest, StrugglingBeamWithoutRivalOrTargetEndsItsMove) {
    engine::Ref<EnergyBeam> mine(Fire<EnergyBeam>(player, "Skills/EnergyBeam"));
    engine::Ref<EnergyBeam> theirs(Fire<EnergyBeam>(npc, "Skills/EnergyBeam"));
    ASSERT_TRUE(TickUntil([&] { return mine->InStruggle(); }, 120));
    // The rival's beam goes and the opponent cannot be hit any more.
    app->Destroy(theirs->gameObject());
    // Without this the move could also reach idle through its usual big hit, and the test would
    // not show that a beam left alone ends by itself.
    npc->HideCharacter();
    ASSERT_TRUE(TickUntil([&] { return State(player) != S::UltimateSkillStateID; }, 120));
    EXPECT_EQ(State(player), S::IdleStateID);
}

}  // namespace

namespace {

// Shipped fighters whose ultimate move is a struggling beam, each in a mirror match.
class BeamMirrorMatch : public testsupport::TestFloor, public ::testing::WithParamInterface<const char*> {};

TEST_P(BeamMirrorMatch, BothUltimatesMeetInAStruggle) {
    RegisterEffectTemplates();
    RegisterSkillTemplates();
    Start(ShippedLevels({GetParam()}), ShippedLevels({GetParam()}), -60, 60);
    for (BaseCharacter* fighter : {player, npc}) {
        (fighter == player ? playerInfo : npcInfo)->TotalKI = 1000;
        fighter->ChangeState(fighter->ultimateSkillState);
    }
    ASSERT_TRUE(TickUntil([&] {
        // The count is tested first, so the indexing is reached only when both beams exist.
        std::vector<EnergyBeam*> beams = app->FindObjectsOfType<EnergyBeam>();
        return beams.size() == 2 && beams[0]->InStruggle() && beams[1]->InStruggle();
    }, 300));
    EXPECT_EQ(State(player), S::UltimateSkillStateID);
    EXPECT_EQ(State(npc), S::UltimateSkillStateID);
}

// Each name runs as its own test and plays both sides. A fighter belongs here only if its ultimate
// fires one EnergyBeam, because the wait looks for exactly two.
INSTANTIATE_TEST_SUITE_P(Shipped, BeamMirrorMatch, ::testing::Values("Brakka_1", "Brannoc_3", "Falk_3", "Jett_3"));

}  // namespace
