/*
 * Checks the rules a team keeps for its shared KI pool, switching, assists, death, revival and
 * pause. Most tests are tables: a row resets the team, starts the fighters anew, sets the
 * conditions directly on the fields and makes one call. The outcome is read both from the team and
 * from what the recorded HUD received. The order matters, as RecordHud has to come before the call
 * whose messages are checked.
 */
#include "TeamFixture.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>

namespace teamtest {
namespace {

using S = StateID;

// The size is the sum of the rounded maxima plus 50 once for the team: 100 and 120 give 270. The
// start is half of that, or all of it when full is set.
TEST_F(TeamTest, KiPoolSizeAndStart) {
    struct Case {
        std::vector<float> maxKIs;  // the floor's player first
        bool full;
        float size, start;
    };
    const std::vector<Case> cases = {
        {{100}, false, 150, 75},
        {{100, 120}, false, 270, 135},
        {{101}, false, 151, 75},            // an odd size rounds down
        {{101}, true, 151, 151},
        {{100.5f, 99.5f}, false, 250, 125},  // each rounded half to even: 100 + 100
        {{101.5f}, false, 152, 76},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << (c.full ? " full" : " half"));
        // Empties the team before Start, so that fighters of the former row do not add to the sum.
        playerInfo->Reset();
        Start({Level(c.maxKIs[0])});
        // Index 0 went to the floor's player above, so partners begin at 1.
        for (std::size_t i = 1; i < c.maxKIs.size(); ++i) AddPartner(true, Level(c.maxKIs[i]));
        RecordHud(*playerInfo);
        playerInfo->SetUpKiPool(c.full);
        EXPECT_FLOAT_EQ(playerInfo->TotalMaxKi, c.size);
        EXPECT_FLOAT_EQ(KI(player), c.start);
        ASSERT_FALSE(hud.ki.empty()) << "set through the active fighter";
        EXPECT_FLOAT_EQ(hud.ki.back(), c.start);
        Retire();
    }
}

TEST_F(TeamTest, ResetAndLastCharacterBeforeAnySwitch) {
    Start();
    EXPECT_EQ(playerInfo->LastCharacter(), nullptr);
    // Set to a valid value first, so that the -1 below can only come from the reset.
    playerInfo->mLastAssistId = 1;
    playerInfo->Reset();
    EXPECT_TRUE(playerInfo->CharacterList.empty());
    EXPECT_EQ(playerInfo->CurrentCharacter(), nullptr);
    EXPECT_EQ(playerInfo->TotalKI + playerInfo->TotalMaxKi, 0);
    EXPECT_EQ(playerInfo->mLastAssistId, -1);
    EXPECT_EQ(playerInfo->mLastSwitchCharacterTime, -1);
    // The list is empty here, so even a forced switch has no fighter to turn to and must simply
    // return.
    playerInfo->SwitchCharacter(0, true);  // nothing to switch to, nothing breaks
}

// Force overrides the cooldown and a busy partner, but not a dead one. Without force any of the
// three is enough to refuse.
TEST_F(TeamTest, SwitchRules) {
    struct Case {
        const char* name;
        bool partnerDead, partnerBusy, inCooldown, force, switches;
    };
    const std::vector<Case> cases = {
        {"forced", false, false, false, true, true},
        {"forced in cooldown and busy", false, true, true, true, true},
        {"button", false, false, false, false, true},
        {"button in cooldown", false, false, true, false, false},
        {"button while partner busy", false, true, false, false, false},
        {"forced toward dead", true, false, false, true, false},
        {"button toward dead", true, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        playerInfo->Reset();
        Start();
        BaseCharacter* partner = AddPartner(true);
        Tick(2);
        RecordHud(*playerInfo);
        // Sets the flag alone, so the switch rule is tested without the other effects of a death.
        if (c.partnerDead) partner->_isDead = true;
        // A resting partner is in the null state; putting it into idle is enough to make it count
        // as busy.
        if (c.partnerBusy) partner->ChangeState(partner->idleState);
        // The field holds the time at which the cooldown ends, not when the switch happened. A
        // value 0.3 s ahead therefore means it is still running, and a switch at time t stores t +
        // 0.5.
        if (c.inCooldown) playerInfo->mLastSwitchCharacterTime = engine::Time::time() + 0.3f;
        playerInfo->SwitchCharacter(0, c.force);
        if (c.switches) {
            EXPECT_EQ(playerInfo->CurrentCharacter(), partner);
            EXPECT_EQ(playerInfo->LastCharacter(), player);
            // The HUD is told once, with the index of the new active fighter.
            EXPECT_EQ(hud.lineUp, std::vector<int>{1});
            EXPECT_EQ(player->currentState, player->jumpOutState);
            EXPECT_EQ(partner->currentState, partner->jumpInState);
            EXPECT_NEAR(playerInfo->mLastSwitchCharacterTime, engine::Time::time() + 0.5f, 1e-4);
        } else {
            // A refused switch must leave no trace: same active fighter, no last one, no HUD
            // message and no change of state.
            EXPECT_EQ(playerInfo->CurrentCharacter(), player);
            EXPECT_EQ(playerInfo->LastCharacter(), nullptr);
            EXPECT_TRUE(hud.lineUp.empty());
            EXPECT_EQ(State(player), S::IdleStateID);
        }
        Retire();
    }
}

TEST_F(TeamTest, TeleportSwitchesOnEveryPressTheHudButtonWaits) {
    Start();
    BaseCharacter* partner = AddPartner(true);
    Tick(2);
    Tap("TELEPORT");
    Tick();
    ASSERT_EQ(playerInfo->CurrentCharacter(), partner);
    // The first fighter rests off stage while the cooldown still runs.
    ASSERT_TRUE(TickUntil([&] { return State(player) == S::NullStateID; }, 20));
    // Confirms the cooldown is still running; if it had run out, the refusal below would not be
    // expected.
    ASSERT_LT(engine::Time::time(), playerInfo->mLastSwitchCharacterTime);
    playerInfo->SwitchCharacter(0, false);
    EXPECT_EQ(playerInfo->CurrentCharacter(), partner) << "the button's switch waits for the cooldown";
    Tap("TELEPORT");
    Tick();
    EXPECT_EQ(playerInfo->CurrentCharacter(), player) << "the press switches back at once";
}

// An assist needs a ready HUD, a living partner and enough KI. The limit is the active fighter's
// 50: a pool of 50 is enough although the partner's own ultimate costs 80, and 49 is not.
TEST_F(TeamTest, AssistRules) {
    struct Case {
        const char* name;
        bool teamOfOne, hudReady, partnerDead;
        float ki;
        bool called;
    };
    const std::vector<Case> cases = {
        {"called", false, true, false, 50, true},
        {"hud cooldown", false, false, false, 200, false},
        {"partner dead", false, true, true, 200, false},
        {"pool below the active fighter's cost", false, true, false, 49, false},
        {"team of one", true, true, false, 200, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        playerInfo->Reset();
        Start({Level(100, 50)});
        // The partner's own ultimate costs more; the active fighter's cost is what is paid.
        BaseCharacter* partner = c.teamOfOne ? nullptr : AddPartner(true, Level(100, 80), 9);
        Tick(2);
        RecordHud(*playerInfo);
        hud.assistReady = c.hudReady;
        if (partner && c.partnerDead) partner->_isDead = true;
        // Raises the maximum so that the rows with 200 KI fit in the pool.
        playerInfo->TotalMaxKi = 300;
        player->SetKI(c.ki);
        // Asked before the request, because a successful one spends the KI and would change the
        // answer.
        EXPECT_EQ(playerInfo->CanRequestAssist(), c.called);
        playerInfo->RequestAssist();
        EXPECT_EQ(playerInfo->CurrentCharacter(), player);
        EXPECT_EQ(State(player), S::IdleStateID);
        if (c.called) {
            EXPECT_EQ(partner->currentState, partner->jumpInState);
            // The team remembers the partner by its index, 1, while the HUD is given the 9 passed
            // to AddPartner.
            EXPECT_EQ(playerInfo->mLastAssistId, 1);
            EXPECT_FLOAT_EQ(KI(player), c.ki - 50);
            EXPECT_EQ(hud.assists, std::vector<int>{9});
        } else {
            // There is no partner in the team of one, so its state can only be checked in the
            // other rows.
            if (partner) {
                EXPECT_EQ(State(partner), S::NullStateID);
            }
            EXPECT_EQ(playerInfo->mLastAssistId, -1);
            EXPECT_FLOAT_EQ(KI(player), c.ki);
            EXPECT_TRUE(hud.assists.empty());
        }
        Retire();
    }
}

// Follows the assist through its whole visit: jump in, ultimate, jump out, rest. The waits have to
// come in this order, as each one starts from the state the former one reached.
TEST_F(TeamTest, AssistJumpsInFightsAndLeavesWhileTheActiveFighterStays) {
    BaseCharacter* partner = StartWithAssistCalled();
    ASSERT_EQ(partner->currentState, partner->jumpInState);
    EXPECT_TRUE(TickUntil([&] { return partner->currentState == partner->ultimateSkillState; }, 60));
    // The longest wait, since the ultimate has to run to its end before the partner leaves.
    EXPECT_TRUE(TickUntil([&] { return partner->currentState == partner->jumpOutState; }, 300));
    EXPECT_TRUE(TickUntil([&] { return State(partner) == S::NullStateID; }, 60));
    EXPECT_EQ(playerInfo->CurrentCharacter(), player);
    EXPECT_EQ(hud.assists.size(), 1u);
}

TEST_F(TeamTest, DeathOfTheLastAssistForgetsIt) {
    Start();
    BaseCharacter* partner = AddPartner(true);
    RecordHud(*playerInfo);
    playerInfo->mLastAssistId = 1;
    // Calls the team's death handler directly, first for a fighter that is not the last assist.
    playerInfo->OnDead(player);
    EXPECT_EQ(playerInfo->mLastAssistId, 1) << "another fighter's death keeps it";
    playerInfo->OnDead(partner);
    EXPECT_EQ(playerInfo->mLastAssistId, -1);
    // One HUD message for each of the two deaths, both with the active index 0, since neither call
    // changes who is active.
    EXPECT_EQ(hud.lineUp, (std::vector<int>{0, 0}));
}

TEST_F(TeamTest, ReviveActiveAtHalfOtherAtThirtyPercent) {
    struct Case {
        int teamSize, active;
    };
    for (const Case& c : std::vector<Case>{{1, 0}, {2, 0}, {2, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.teamSize << " fighters, active " << c.active);
        playerInfo->Reset();
        Start();
        if (c.teamSize == 2) AddPartner(true);
        // Marks everyone dead with no HP, so that both the flag and the HP must be restored by
        // AllReborn.
        for (auto& f : playerInfo->CharacterList) {
            f->_isDead = true;
            f->_hp = 0;
        }
        // Set directly and not by a switch, as all fighters are dead at this point and a switch
        // toward a dead one is refused.
        playerInfo->CurrentCharacterIndex = c.active;
        playerInfo->AllReborn();
        for (int i = 0; i < c.teamSize; ++i) {
            BaseCharacter* f = playerInfo->CharacterList[static_cast<std::size_t>(i)].get();
            EXPECT_FALSE(f->isDead()) << i;
            // From a full 1000 HP, the active fighter gets 500 and the other 300, whichever index
            // is active.
            EXPECT_EQ(HP(f), i == c.active ? 500 : 300) << i;
        }
        Retire();
    }
}

// Both teammates have to follow, including the one resting off stage, while the opponent's fighter
// is left alone.
TEST_F(TeamTest, PauseAndResumeReachEveryFighter) {
    Start();
    BaseCharacter* partner = AddPartner(true);
    playerInfo->AllPause();
    EXPECT_TRUE(player->_isPause && partner->_isPause);
    EXPECT_FALSE(npc->_isPause);
    playerInfo->AllResume();
    EXPECT_FALSE(player->_isPause || partner->_isPause);
}

}  // namespace
}  // namespace teamtest
