#pragma once
// The brain's choices that depend only on its level record, the situation and the random source, kept apart
// from the fighter so any driver (the computer fighter or a scripted pad) can ask them.

#include "fighters/ai/TaskIndex.h"
#include "game/ConfigAI.h"

struct AISituation {
    float distance = 0;           // to the opponent's active fighter
    float ki = 0;                 // own pool
    bool isMaxKi = false;         // own pool full
    bool atLastLevel = false;     // own power level is the last
    bool opponentAtLastLevel = false;
};

namespace AIDecision {

// A percentage chance: a whole number in [0, 10000), mod 100, below `rate`.
bool WillActive(int rate);
TaskIndex ChooseMeleeTask(const ConfigAIRecord& level);
// The next task from scratch; None when the brain chooses to wait.
TaskIndex ChooseNewTask(const ConfigAIRecord& level, const AISituation& situation);

}  // namespace AIDecision
