#pragma once
// The state test floor with the computer fighter's brain at hand: a level record of plain numbers (every chance
// 0, so each test turns on only what it means), placement by distance, and the game mode put back after.

#include "fighters/states/StateFixture.h"

#include "fighters/NpcControl.h"
#include "fighters/ai/AIControl.h"
#include "fighters/ai/NPCStates.h"
#include "game/ConfigAI.h"

namespace aitest {

class AIFloor : public statetest::StateTest {
public:
    static constexpr float kMelee = 30;
    static constexpr float kStrong = 60;

    static ConfigAIRecord QuietLevel();

protected:
    AIFloor();
    ~AIFloor() override;

    // Starts the floor and gives the brain `level`.
    void StartWith(const ConfigAIRecord& level);
    // Between cases on the same floor: both fighters idle, the brain with `level`, no task, nothing pending.
    void Reset(const ConfigAIRecord& level);
    // Puts the computer fighter `distance` to the right of the player's, both on the ground.
    void PlaceAt(float distance);
    AIControl& Brain() const { return *static_cast<NpcControl*>(npc)->GetAIControl(); }
    // The brain acts on `task` in this frame's idle check.
    void ActOn(TaskIndex task);
    int TicksUntil(const BaseCharacter* fighter, const BasicState* state, int maxFrames);
};

}  // namespace aitest
