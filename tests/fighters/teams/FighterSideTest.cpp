/*
 * Checks what a fighter's side changes in a match: who follows after a death, HP and KI at set-up,
 * the damage taken, haptic pulses and draw order. Most table rows take the same course: Profile
 * resets the game data, boosters or a mission are put in place, Start sets up the fighters, and
 * Retire switches them off before the next row. That order matters, since the values checked right
 * after Start must already reflect the profile and boosters. BattleManager and GameData are shared
 * by the rows, so each row prepares the state it reads.
 */
#include "TeamFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/Haptics.h"
#include "engine/render/Renderer.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"

#include <gtest/gtest.h>

#include <utility>

namespace teamtest {
namespace {

using S = StateID;

// --- the end of a fighter: partner, next survival pair, or the end of the match ---

TEST_F(TeamTest, DeathBringsThePartnerOrEndsTheMatch) {
    enum class Outcome { Partner, Lost, Won, NextWave };
    struct Case {
        const char* name;
        bool playerDies;
        bool withPartner;
        GameMode mode;
        // With one fighter unused, 8 records make 7 used and 9 make 8 used; the survival run goes
        // on after the first and is over after the second.
        int survivalRecords;  // fighter-table size; one fighter is left unused, all others count as used
        Outcome outcome;
    };
    const std::vector<Case> cases = {
        {"player with partner", true, true, GameMode::VERSUS, 0, Outcome::Partner},
        {"player last", true, false, GameMode::VERSUS, 0, Outcome::Lost},
        {"player last in survival", true, false, GameMode::SURVIVAL, 0, Outcome::Lost},
        {"computer with partner", false, true, GameMode::VERSUS, 0, Outcome::Partner},
        {"computer last", false, false, GameMode::VERSUS, 0, Outcome::Won},
        {"survival goes on", false, false, GameMode::SURVIVAL, 8, Outcome::NextWave},
        {"survival run over", false, false, GameMode::SURVIVAL, 9, Outcome::Won},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Profile(c.mode, 2);
        auto table = std::make_shared<ConfigFighter>();
        table->records.resize(static_cast<std::size_t>(c.survivalRecords));
        ConfigDataManager::configFighter = table;
        // Retire only deactivates the last row's fighters and leaves them in the lists, so both
        // teams are reset before Start sets up new ones.
        playerInfo->Reset();
        npcInfo->Reset();
        Start();
        BattleManager* battle = BattleManager::I();
        battle->remainFighters = {0};
        // Taken before the death, so the check below looks at this row's increase and not at a
        // total that earlier rows may have raised.
        int defeats = battle->GetDefeatNumber();
        BaseCharacter* dying = c.playerDies ? player : npc;
        BaseCharacter* opponent = c.playerDies ? npc : player;
        BaseCharacter* partner = c.withPartner ? AddPartner(c.playerDies) : nullptr;
        BattleInformation& team = *dying->BattleInfo();
        Tick(2);
        // Puts the opponent in a state that is neither idle nor winning; otherwise the idle check
        // further down could pass on a fighter that never reacted.
        opponent->ChangeState(opponent->blockState);

        // No tick follows, so the dead state, the counters and the change of fighter must all come
        // about within this call.
        dying->SetHP(0);
        EXPECT_TRUE(dying->isDead());
        EXPECT_EQ(dying->currentState, dying->deadState);
        dying->SetHP(-5);  // a second death changes nothing
        int wins = c.outcome == Outcome::Won ? 1 : 0, losses = c.outcome == Outcome::Lost ? 1 : 0;
        // Read after both SetHP calls, so a match end counted twice would show up as 2 instead of
        // 1.
        EXPECT_EQ(GameData::I().GetWinCount(), wins);
        EXPECT_EQ(GameData::I().GetData()["LostRecord"], losses);
        // A beaten computer side counts once its last fighter falls, whether the match ends or the
        // next survival pair comes; a fighter replaced by a partner adds nothing.
        int beaten = c.outcome == Outcome::Won || c.outcome == Outcome::NextWave ? 1 : 0;
        EXPECT_EQ(battle->GetDefeatNumber() - defeats, beaten);
        bool opponentWins = c.outcome == Outcome::Won || c.outcome == Outcome::Lost;
        // Comparing two booleans tests both directions: the opponent must not celebrate when a
        // partner or another wave follows.
        EXPECT_EQ(opponent->currentState == opponent->winState, opponentWins);

        if (c.outcome == Outcome::Partner) {
            EXPECT_EQ(team.CurrentCharacter(), partner);
            EXPECT_EQ(partner->currentState, partner->jumpInState);
            EXPECT_EQ(State(opponent), S::IdleStateID) << "the opponent stops what it was doing";
            float x = Position(dying).x;
            // The two waits bracket the moment of hiding: at 0.9 s the body has moved less than 1
            // unit, at 1.1 s it is more than 90000 units to the left.
            Seconds(0.9f);
            EXPECT_NEAR(Position(dying).x, x, 1) << "still on stage";
            Seconds(0.2f);
            EXPECT_LT(Position(dying).x, x - 90000) << "hidden a second later";
        } else {
            EXPECT_EQ(team.CurrentCharacter(), dying) << "the line-up stays on the last fighter";
        }
        Retire();
    }
}

// --- boosters and scales ---

TEST_F(TeamTest, HpAndKiBoostersOfThePlayer) {
    struct Case {
        bool hpBooster, kiBooster;
        int hp, maxHp, hpAfterPowerUp, maxHpAfterPowerUp;
    };
    // The HP booster turns 1000 into 1500 at set-up. Powering up to the 1200 level then adds 200
    // HP but 400 to the maximum, giving 1700 of 1900, so this is the one row where the bar does
    // not end full.
    const std::vector<Case> cases = {
        {false, false, 1000, 1000, 1200, 1200},
        {true, false, 1500, 1500, 1700, 1900},
        {false, true, 1000, 1000, 1200, 1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hp " << c.hpBooster << " ki " << c.kiBooster);
        Profile(GameMode::VERSUS, 2);
        // Arming comes after Profile, which resets the game data, and before Start, where the
        // fighter takes its HP and KI.
        if (c.hpBooster) Arm(BoosterType::HP);
        if (c.kiBooster) Arm(BoosterType::KI);
        playerInfo->Reset();
        // The two levels differ in maximum HP alone, so a change after the power-up comes from
        // that value.
        Start({Level(100, 50, 1000), Level(100, 50, 1200)});
        EXPECT_EQ(HP(player), c.hp);
        EXPECT_EQ(player->maxHP(), c.maxHp);
        EXPECT_EQ(KI(player), c.kiBooster ? playerInfo->TotalMaxKi : playerInfo->TotalMaxKi / 2);
        // No HP ratio is negative, so the start value exposes a power-up that never reports to the
        // HUD.
        float hudFill = -1;
        // The recorder holds a reference to a local of this row, so the former delegate is kept
        // and put back straight after the power-up.
        auto hud = std::exchange(playerInfo->UpdateHP, [&hudFill](float fill) { hudFill = fill; });
        ASSERT_TRUE(player->PowerUpLevel());
        playerInfo->UpdateHP = hud;
        EXPECT_EQ(HP(player), c.hpAfterPowerUp);
        EXPECT_EQ(player->maxHP(), c.maxHpAfterPowerUp);
        EXPECT_FLOAT_EQ(hudFill, static_cast<float>(c.hpAfterPowerUp) / static_cast<float>(c.maxHpAfterPowerUp))
            << "the HUD bar shows the HP over the new maximum";
        EXPECT_FALSE(player->PowerUpLevel()) << "no level beyond the last";
        EXPECT_EQ(player->maxHP(), c.maxHpAfterPowerUp);
        Retire();
    }
}

TEST_F(TeamTest, ComputerScalesByModeAndFirstMatch) {
    struct Case {
        const char* name;
        GameMode mode;
        int matches;
        float hpScale, damageScale;  // of the story menu's current mission
        int maxHp;
        float damageMultiplier;
    };
    // Up to the first match the computer gets 1000 x 0.3 = 300 HP and deals 0.2 of its damage, but
    // only in the versus and survival rows. A story mission multiplies instead: 1000 x 1.25 =
    // 1250, while 1000 x 0 = 0 is raised to 1.
    const std::vector<Case> cases = {
        {"first match", GameMode::VERSUS, 1, 1, 1, 300, 0.2f},
        {"before any match", GameMode::SURVIVAL, 0, 1, 1, 300, 0.2f},
        {"second match", GameMode::VERSUS, 2, 1, 1, 1000, 1},
        {"training", GameMode::TRAINING, 0, 1, 1, 1000, 1},
        {"story mission", GameMode::STORY, 0, 1.25f, 1.5f, 1250, 1.5f},  // no first-match easing on top
        {"story mission of no HP", GameMode::STORY, 2, 0, 1, 1, 1},  // not dead at set-up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Profile(c.mode, c.matches);
        StoryModeMission mission;
        mission.HPScale = c.hpScale;
        mission.DamageScale = c.damageScale;
        // Set for every row, with scales of 1 outside story mode, so no row depends on the mission
        // of the one before.
        StoryModeMenu::SetNextMission(mission);
        npcInfo->Reset();
        Start();
        EXPECT_EQ(npc->maxHP(), c.maxHp);
        EXPECT_EQ(HP(npc), c.maxHp);
        EXPECT_FLOAT_EQ(npc->damageMultiplier(), c.damageMultiplier);
        EXPECT_FALSE(npc->isDead());
        EXPECT_FLOAT_EQ(player->damageMultiplier(), 1) << "the player's fighter is never scaled";
        Retire();
    }
}

TEST_F(TeamTest, PowerBoosterRaisesTheDamageTheComputerTakes) {
    struct Case {
        bool power;
        int dame, taken;
    };
    // The booster multiplies by 1.3 and an exact half goes to the even neighbour: 5 gives 6.5 and
    // then 6, 15 gives 19.5 and then 20.
    const std::vector<Case> cases = {
        {false, 10, 10},
        {true, 10, 13},
        {true, 5, 6},  // 6.5 to even
        {true, 15, 20},  // 19.5 to even
        {true, 25, 32},  // 32.5 to even
        {true, 95, 124},  // 123.5: a single-precision product falls just below the half
        {true, 175, 228},
        {true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dame << (c.power ? " with" : " without"));
        // Two started matches keep the computer at its full 1000 HP; with one it would begin at
        // 300 and the subtraction below would not hold.
        Profile(GameMode::VERSUS, 2);
        if (c.power) Arm(BoosterType::POWER);
        Start();
        npc->OnGetDame(c.dame);
        EXPECT_EQ(HP(npc), 1000 - c.taken);
        player->OnGetDame(c.dame);
        EXPECT_EQ(HP(player), 1000 - c.dame) << "the player's fighter takes plain damage";
        Retire();
    }
}

TEST_F(TeamTest, HapticPulseOnPlayerHitsWithADirection) {
    struct Case {
        HitDirection direction;
        bool vibration, pulse;
        bool onPlayer;
    };
    // A pulse needs three things together: a direction, vibration switched on and the player's
    // fighter as target. Each later row takes away just one of them.
    const std::vector<Case> cases = {
        {HitDirection::Horizontal, true, true, true},
        {HitDirection::None, true, false, true},
        {HitDirection::Horizontal, false, false, true},
        {HitDirection::Horizontal, true, false, false},  // the computer's fighter gives none
    };
    Start();
    for (const auto& c : cases) {
        GameData::I().SetVibrationStatus(c.vibration);
        // A copy, so changing its direction leaves the fighter's own hit data as it was for the
        // next row.
        HitData hit = *player->GetHitData(HitDataIndexName::ATK_COMBO_1);
        hit.hitDirection = c.direction;
        // The counter is a running total, so only the difference across one hit is compared.
        auto before = engine::Haptics::pulsesRequested();
        BaseCharacter* target = c.onPlayer ? player : npc;
        target->OnGetHit(hit, Position(target));
        EXPECT_EQ(engine::Haptics::pulsesRequested() - before, c.pulse ? 1u : 0u)
            << static_cast<int>(c.direction) << c.vibration << c.onPlayer;
    }
}

TEST_F(TeamTest, EachSideDrawsItsSkeletonLower) {
    Start();
    auto orders = [](BaseCharacter* f) {
        std::vector<int> all;
        // The argument true includes renderers on inactive objects, so hidden parts are compared
        // as well.
        for (auto* r : f->animator->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            all.push_back(r->sortingOrder());
        return all;
    };
    std::vector<int> p = orders(player), n = orders(npc);
    ASSERT_FALSE(p.empty());
    ASSERT_EQ(p.size(), n.size());
    // Both sides start from the same order b, so (b - player drop) - (b - computer drop) leaves
    // the computer's drop minus the player's. The size check above keeps the index valid for both
    // lists.
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(p[i] - n[i], NpcControl::kSortingDrop - PlayerControl::kSortingDrop);
    EXPECT_TRUE(player->animator->gameObject()->activeSelf());
}

}  // namespace
}  // namespace teamtest
