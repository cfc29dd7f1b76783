/*
 * Plays whole matches between the computer's brain and a TouchPad that steers the player, one per
 * seed. Each frame the pad presses first, then the floor ticks, then both fighters are checked for
 * a state held too long.
 */
#include "AIFloor.h"
#include "TouchPad.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace aitest {
namespace {

// Both sides fight under a brain until one falls; every seed must end with a winner.
class AIMatchSoakTest : public AIFloor, public ::testing::WithParamInterface<unsigned> {};

ConfigAIRecord Aggressive() {
    ConfigAIRecord r = AIFloor::QuietLevel();
    r.melee_rate = 70;
    r.atk_combo_rate = 70;
    r.atk_strong_rate = 20;
    r.counter_block_rate = 20;
    r.stop_atk_rate = 20;
    r.normal_skill_rate = 30;
    r.super_skill_rate = 30;
    r.charge_rate = 30;
    r.transorm_rate = 20;
    r.action_delay = 0.1f;
    r.think_delay = 0.3f;
    return r;
}

TEST_P(AIMatchSoakTest, EndsWithAWinnerInBoundedTime) {
    // Four minutes at 60 frames per second for the match, and ten seconds for one state.
    constexpr int kMaxFrames = 60 * 240;
    constexpr int kStuckFrames = 60 * 10;
    engine::Random::InitState(GetParam());
    StartWith(Aggressive());
    TouchPad pad(*this, Aggressive());
    BaseCharacter* fighters[] = {player, npc};
    BasicState* last[] = {player->currentState, npc->currentState};
    int lastChange[] = {0, 0};
    int frame = 0;
    while (frame < kMaxFrames && !player->isDead() && !npc->isDead()) {
        pad.Step();
        Tick();
        ++frame;
        for (int i = 0; i < 2; ++i) {
            // Only a change to a different state restarts the clock; entering the same state again
            // does not.
            if (fighters[i]->currentState != last[i]) {
                last[i] = fighters[i]->currentState;
                lastChange[i] = frame;
            }
            ASSERT_LE(frame - lastChange[i], kStuckFrames) << "fighter " << i << " stuck in state "
                                                           << static_cast<int>(last[i]->ID());
        }
    }
    // Exactly one fighter may be dead, so running out of time and a double knockout both fail.
    EXPECT_TRUE(player->isDead() != npc->isDead()) << "one winner after " << frame << " frames";
    for (const auto& e : errors) ADD_FAILURE() << e;
}

// The end of the range is left out, so the seeds run from 1 to 100.
INSTANTIATE_TEST_SUITE_P(Seeds, AIMatchSoakTest, ::testing::Range(1u, 101u));

}  // namespace
}  // namespace aitest
