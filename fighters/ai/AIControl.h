#pragma once
// The computer fighter's brain: one current task, picked after a random think delay, walked into range and
// carried out through the fighter's states. It has no update of its own; its NPC states ask it in their
// next-state checks.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "fighters/ai/AIDecision.h"
#include "fighters/ai/TaskIndex.h"
#include "game/ConfigAI.h"

namespace engine {
class Transform;
}

class BasicState;
class NpcControl;

class AIControl : public engine::Behaviour {
public:
    // Once per fighter, before its states are built: the fighter, and a level record of the current
    // mode's difficulty.
    void InitData();

    // --- tasks ---
    void ForceExecuteState(BasicState* state);
    // The change after `delay` scaled seconds; new thinking waits for it.
    void ExecuteState(BasicState* state, float delay);
    // A hit takes over: the delayed change must not cut its reaction short.
    void CancelPendingState();
    void ForceChangeTask(TaskIndex task);
    void EndCurrentTask();
    void CompleteTask();
    // To the opponent's active fighter; far away without one.
    float GetOpDistance() const;

    // --- thinking, each asked by its state ---
    void IdleStateThinking();
    void GetNewTask();
    void MoveStateThinking(engine::Vector2& moveDirection);
    // False: the combo ends in idle.
    bool AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard);
    void ChargeEnergyStateThinking(bool isMaxKi);
    void CounterThinging();
    // True: repeat the normal skill.
    bool NormalMoveThinging();
    void StrongAtkThinging();

    NpcControl* Fighter() const { return _parent; }
    // A brain without a level record (no table at set-up) never thinks.
    void SetLevel(const ConfigAIRecord& record);
    bool HasLevel() const { return hasLevel_; }

    NpcControl* _parent = nullptr;
    engine::Ref<engine::Transform> _mTrans;
    ConfigAIRecord aiParam;
    TaskIndex currentTask = TaskIndex::None;
    bool isChangingState = false;
    engine::RoutineHandle changeStateRoutine_;
    // Set by nothing: the fighter's alert hook is empty.
    bool alertNormalMove = false;
    bool alertUltimateMove = false;
    bool alertAtkCombo = false;
    bool alertAtkStrong = false;
    bool alertCounter = false;
    float mDelayThink = -1;

private:
    bool hasLevel_ = false;
    static constexpr float kFarAway = 1e9f;

    // The tutorial (or a missing level record) keeps the brain still; a pending change holds it too where
    // `pending` is set.
    bool Blocked(bool pending) const;
    // At once without an action delay, else through ExecuteState.
    void ActAfterDelay(BasicState* state);
    void ActOnTask(float distance);
    // The action in range, else (perhaps the partner's help, else) a walk toward the opponent.
    void ActInRange(bool inRange, BasicState* state, bool mayCallAssist);
    void CallAssistInstead();
    bool AssistRoll(int below) const;
    AISituation Situation() const;
    engine::Routine ChangeStateLater(BasicState* state, float delay);
    void LoadLevelRecord();
};
