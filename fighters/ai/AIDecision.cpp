/*
 * Turns a level record's percentage rates and the current situation into a task through a chain of
 * rolls in a fixed order. The first test that succeeds returns, so later rates apply only to what
 * the earlier ones left over.
 */
#include "fighters/ai/AIDecision.h"

#include "engine/core/Random.h"

namespace AIDecision {

namespace {
int Percent() { return engine::Random::Range(0, 10000) % 100; }

constexpr float kChargeFirstKi = 30;
constexpr float kFullChargeKi = 100;
}  // namespace

// A rate of 0 never succeeds; 100 or more always does.
bool WillActive(int rate) { return Percent() < rate; }

TaskIndex ChooseMeleeTask(const ConfigAIRecord& level) {
    int r = Percent();
    // One roll is shared out: with rates 50 and 30, 0-49 is a combo, 50-79 a strong attack, 80-99
    // a counter.
    if (r < level.atk_combo_rate) return TaskIndex::WantToAtk;
    if (r < level.atk_combo_rate + level.atk_strong_rate) return TaskIndex::WantToStrongAtk;
    return TaskIndex::WantToCounter;
}

TaskIndex ChooseNewTask(const ConfigAIRecord& level, const AISituation& s) {
    if (s.isMaxKi && !s.atLastLevel && (WillActive(level.transorm_rate) || s.opponentAtLastLevel))
        return TaskIndex::WantToTransform;
    bool far = s.distance > level.melee_range;
    if (far) {
        if (s.ki < kChargeFirstKi) return TaskIndex::WantToChargeEnergy;
        if (s.ki < kFullChargeKi && WillActive(level.charge_rate)) return TaskIndex::WantToChargeEnergy;
        if (!s.atLastLevel && WillActive(level.transorm_rate)) return TaskIndex::WantToTransform;
    }
    if (WillActive(level.melee_rate)) return ChooseMeleeTask(level);
    // In melee range, a failed melee roll means waiting.
    if (!far) return TaskIndex::None;
    if (WillActive(level.normal_skill_rate)) return TaskIndex::WantToNormalMove;
    if (WillActive(level.super_skill_rate)) return TaskIndex::WantToUltimateMove;
    return TaskIndex::None;
}

}  // namespace AIDecision
