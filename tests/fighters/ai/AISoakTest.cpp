/*
 * Lets the computer's brain and a TouchPad fight for a fixed forty seconds and checks that neither
 * fighter freezes, that both use several states and that both get hurt. Unlike a match run to its
 * end, the loop goes on after a knockout. The limits are checked after the loop, from the longest
 * stay recorded for each fighter.
 */
#include "AIFloor.h"
#include "TouchPad.h"

#include "engine/core/Random.h"
#include "fighters/ai/AIDecision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

namespace aitest {
namespace {

using T = TaskIndex;

ConfigAIRecord Lively() {
    ConfigAIRecord r = AIFloor::QuietLevel();
    r.melee_rate = 60;
    r.atk_combo_rate = 60;
    r.atk_strong_rate = 20;
    r.counter_block_rate = 30;
    r.stop_atk_rate = 30;
    r.normal_skill_rate = 40;
    r.super_skill_rate = 30;
    r.charge_rate = 40;
    r.transorm_rate = 20;
    r.action_delay = 0.1f;
    r.think_delay = 0.5f;
    return r;
}

class AISoakTest : public AIFloor, public ::testing::WithParamInterface<unsigned> {};

TEST_P(AISoakTest, TwoBrainsFightWithoutGettingStuck) {
    constexpr int kFrames = 60 * 40;
    constexpr int kStuckFrames = 60 * 8;
    engine::Random::InitState(GetParam());
    StartWith(Lively());
    TouchPad pad(*this, Lively());
    BaseCharacter* fighters[] = {player, npc};
    BasicState* last[] = {player->currentState, npc->currentState};
    int lastChange[] = {0, 0};
    int longestStay[] = {0, 0};
    std::set<StateID> visited[2];
    for (int frame = 1; frame <= kFrames; ++frame) {
        pad.Step();
        Tick();
        for (int i = 0; i < 2; ++i) {
            BaseCharacter* f = fighters[i];
            // A dead or winning fighter rightly stays where it is, so its clock is restarted every
            // frame and does not count as stuck.
            if (f->isDead() || f->currentState == f->winState) lastChange[i] = frame;
            if (f->currentState != last[i]) {
                last[i] = f->currentState;
                lastChange[i] = frame;
                // Only states entered during the run are recorded; the starting state counts once
                // the fighter comes back to it.
                visited[i].insert(f->stateID());
            }
            // Keeps the worst stay, since a later state change would otherwise hide a long freeze.
            longestStay[i] = std::max(longestStay[i], frame - lastChange[i]);
        }
    }
    EXPECT_LE(longestStay[0], kStuckFrames) << "player's fighter stuck in " << static_cast<int>(last[0]->ID());
    EXPECT_LE(longestStay[1], kStuckFrames) << "computer's fighter stuck in " << static_cast<int>(last[1]->ID());
    EXPECT_GE(visited[0].size(), 4u);
    EXPECT_GE(visited[1].size(), 4u) << "the computer walks, attacks, charges and takes hits";
    EXPECT_LT(HP(player), 1000);
    EXPECT_LT(HP(npc), 1000);
    for (const auto& e : errors) ADD_FAILURE() << e;
}

INSTANTIATE_TEST_SUITE_P(Seeds, AISoakTest, ::testing::Values(1u, 17u, 404u, 9001u));

}  // namespace
}  // namespace aitest
