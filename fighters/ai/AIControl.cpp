/*
 * Decides what the computer's fighter does next. The fighter's states call the thinking methods;
 * these read the level record, the distance and the current task, and answer with a state change,
 * at once or after a delay. The idle state is the hub: it picks a task, waits out a thinking delay
 * and acts on the task, and most other thinkers steer back to it by setting or clearing the task.
 * InitData has to run first, since it finds the fighter and loads the level.
 */
#include "fighters/ai/AIControl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fighters/BattleInformation.h"
#include "fighters/FighterBattle.h"
#include "fighters/NpcControl.h"
#include "fighters/states/CharacterAtkComboState.h"
#include "fighters/states/CharacterChargeEnergyState.h"
#include "fighters/states/CharacterCounterState.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/CharacterMoveState.h"
#include "fighters/states/CharacterNormalSkillState.h"
#include "fighters/states/CharacterSuperSkillState.h"
#include "fighters/states/CharacterUltimateSkillState.h"
#include "fighters/states/CharacterWinState.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"

#include <cstddef>

namespace {
constexpr float kThinkDelayFloor = 0.3f;
constexpr float kBlockedStepDelay = 0.05f;
constexpr float kMissedStepDelay = 0.1f;
constexpr int kUltimateAssistBelow = 70;  // in 100
constexpr int kRepeatSkillBelow = 60;     // in 100
}  // namespace

void AIControl::InitData() {
    _mTrans = transform();
    _parent = GetComponent<NpcControl>();
    currentTask = TaskIndex::None;
    hasLevel_ = false;
    LoadLevelRecord();
    // Zero or less makes the first idle thinking draw a fresh delay.
    mDelayThink = -1;
}

// Every early way out leaves hasLevel_ false, and Blocked then keeps the fighter from thinking.
void AIControl::LoadLevelRecord() {
    // The manager lives from start-up on; a floor without one keeps the default record.
    GameManager* manager = engine::FindObjectOfType<GameManager>();
    if (!manager || !ConfigDataManager::configAI) return;
    int id = manager->RandomAILevel();
    if (const ConfigAIRecord* record = ConfigDataManager::configAI->GetRecord(id))
        SetLevel(*record);
    else
        engine::Log::Error("AI level record missing");
}

void AIControl::SetLevel(const ConfigAIRecord& record) {
    aiParam = record;
    hasLevel_ = true;
}

// --- tasks ---

void AIControl::ForceExecuteState(BasicState* state) {
    if (_parent) _parent->ChangeState(state);
}

// Only one change can be pending, as a second call would overwrite the handle that
// CancelPendingState needs. The callers test Blocked(true) first.
void AIControl::ExecuteState(BasicState* state, float delay) {
    changeStateRoutine_ = StartRoutine(ChangeStateLater(state, delay));
}

void AIControl::CancelPendingState() {
    if (!isChangingState) return;
    StopRoutine(changeStateRoutine_);
    // A stopped routine never reaches its own reset, and a flag left set would block thinking for
    // good.
    isChangingState = false;
}

// The state pointer is used after the wait, so the state must outlive the delay.
engine::Routine AIControl::ChangeStateLater(BasicState* state, float delay) {
    isChangingState = true;
    co_await engine::WaitForSeconds{delay};
    isChangingState = false;
    ForceExecuteState(state);
}

// The task is set before the change, so whatever the idle state asks on entry sees the new task.
void AIControl::ForceChangeTask(TaskIndex task) {
    currentTask = task;
    if (_parent) ForceExecuteState(_parent->idleState);
}

void AIControl::EndCurrentTask() { ForceChangeTask(TaskIndex::None); }

// Unlike EndCurrentTask, this leaves the running state alone.
void AIControl::CompleteTask() { currentTask = TaskIndex::None; }

// Without an opponent the result is kFarAway, because 0 would pass any positive range test.
float AIControl::GetOpDistance() const {
    BaseCharacter* op = _parent ? _parent->Opponent() : nullptr;
    engine::Transform* own = _mTrans.get();
    if (!op || !own) return kFarAway;
    return engine::Vector3::Distance(own->position(), op->transform()->position());
}

bool AIControl::Blocked(bool pending) const {
    // Without a level record there is nothing to think with.
    return !_parent || !hasLevel_ || FighterBattle::Current().OnTutorial() || (pending && isChangingState);
}

void AIControl::ActAfterDelay(BasicState* state) {
    if (aiParam.action_delay <= 0)
        ForceExecuteState(state);
    else
        ExecuteState(state, aiParam.action_delay);
}

// The team is asked before the roll is made. A limit of 70 passes on 0 to 69.
bool AIControl::AssistRoll(int below) const {
    BattleInformation* team = _parent->BattleInfo();
    return team && team->CanRequestAssist() && engine::Random::Range(0, 100) < below;
}

// The fighter itself goes back to idle with an attack task while the partner is requested.
void AIControl::CallAssistInstead() {
    ForceChangeTask(TaskIndex::WantToAtk);
    if (BattleInformation* team = _parent->BattleInfo()) team->RequestAssist();
}

AISituation AIControl::Situation() const {
    AISituation s;
    s.distance = GetOpDistance();
    s.ki = _parent->KI();
    s.isMaxKi = _parent->IsMaxKi();
    s.atLastLevel = _parent->isMaxPowerLevel();
    BaseCharacter* op = _parent->Opponent();
    s.opponentAtLastLevel = op && op->isMaxPowerLevel();
    return s;
}

// --- thinking ---

void AIControl::IdleStateThinking() {
    if (GameData::I().CurrentGameMode() == GameMode::TRAINING || Blocked(true)) return;
    // Tested before any task, so a beaten opponent ends the fighting whatever was planned.
    BaseCharacter* op = _parent->Opponent();
    if (op && op->isDead()) {
        ForceExecuteState(_parent->winState);
        return;
    }
    if (currentTask == TaskIndex::None) {
        if (mDelayThink <= 0)
            mDelayThink = engine::Random::Range(kThinkDelayFloor * aiParam.think_delay, aiParam.think_delay);
        GetNewTask();
        return;
    }
    mDelayThink -= engine::Time::deltaTime();
    if (mDelayThink > 0) return;
    ActOnTask(GetOpDistance());
}

// The task is not cleared here; it stays set while the chosen state runs, and other methods clear
// or replace it.
void AIControl::ActOnTask(float d) {
    switch (currentTask) {
    case TaskIndex::WantToAtk: ActInRange(d < aiParam.melee_range, _parent->atkComboState[0], true); break;
    case TaskIndex::WantToStrongAtk: ActInRange(d < aiParam.strong_atk_range, _parent->superSkillState, false); break;
    case TaskIndex::WantToCounter: ActInRange(d < aiParam.melee_range, _parent->counterState, false); break;
    case TaskIndex::WantToUltimateMove:
        // Without the means for the ultimate the fighter charges first, keeping the task.
        if (!_parent->ultimateSkillState->CanEnterState())
            ForceExecuteState(_parent->chargeEnergyState);
        else if (AssistRoll(kUltimateAssistBelow))
            CallAssistInstead();  // the partner's ultimate replaces its own
        else
            ForceExecuteState(_parent->ultimateSkillState);
        break;
    case TaskIndex::WantToTransform:
    case TaskIndex::WantToChargeEnergy:
        // The charge state itself transforms at full KI.
        ForceExecuteState(_parent->chargeEnergyState);
        break;
    case TaskIndex::WantToNormalMove:
        ForceExecuteState(_parent->normalSkillState->CanEnterState() ? static_cast<BasicState*>(_parent->normalSkillState)
                                                                     : _parent->chargeEnergyState);
        break;
    case TaskIndex::None:
        break;
    }
}

// Out of range the fighter walks, and MoveStateThinking strikes once it is close enough. Only the
// plain attack may roll for an assist: a diffcult of 3 gives 8 x 3 + 7 = 31 in 100.
void AIControl::ActInRange(bool inRange, BasicState* state, bool mayCallAssist) {
    if (inRange)
        ActAfterDelay(state);
    else if (mayCallAssist && AssistRoll(8 * aiParam.diffcult + 7))
        CallAssistInstead();
    else
        ForceExecuteState(_parent->moveState);
}

void AIControl::GetNewTask() { currentTask = AIDecision::ChooseNewTask(aiParam, Situation()); }

// Strikes here skip action_delay. With a melee range of 20 and a strong range of 60, a strong
// attack starts at distance 45; at 15 the melee test comes first and drops that task. The
// direction is zeroed before each change so the move state gets no further step from this call.
void AIControl::MoveStateThinking(engine::Vector2& moveDirection) {
    if (Blocked(true)) return;
    float d = GetOpDistance();
    if (d < aiParam.melee_range) {
        moveDirection = {0, 0};
        if (currentTask == TaskIndex::WantToCounter)
            ForceExecuteState(_parent->counterState);
        else if (currentTask == TaskIndex::WantToAtk)
            ForceExecuteState(_parent->atkComboState[0]);
        else
            EndCurrentTask();
    } else if (d < aiParam.strong_atk_range && currentTask == TaskIndex::WantToStrongAtk) {
        moveDirection = {0, 0};
        ForceExecuteState(_parent->superSkillState);
    } else {
        moveDirection = _parent->GetOpDirection();
    }
}

// True means the follow-up has been decided, not that the combo goes on: giving up returns true as
// well. False leaves the step to finish by itself.
bool AIControl::AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard) {
    if (Blocked(true)) return false;
    // Also keeps comboIndex + 1 within the combo states.
    if (comboIndex >= CharacterAtkComboState::kLastComboIndex) {
        currentTask = TaskIndex::None;
        return false;
    }
    BasicState* next = _parent->atkComboState[static_cast<std::size_t>(comboIndex + 1)];
    // A landed hit chains at once. A blocked one turns into a strong attack or chains after 0.05
    // seconds, and a miss stops or chains after 0.1.
    if (isHitOp) {
        ForceExecuteState(next);
    } else if (isHitGuard) {
        if (AIDecision::WillActive(aiParam.counter_block_rate))
            ForceChangeTask(TaskIndex::WantToStrongAtk);
        else
            ExecuteState(next, kBlockedStepDelay);
    } else if (AIDecision::WillActive(aiParam.stop_atk_rate)) {
        EndCurrentTask();
    } else {
        ExecuteState(next, kMissedStepDelay);
    }
    return true;
}

// The roll is repeated on each call while the opponent is near, so the chance of breaking off
// grows with the time spent charging.
void AIControl::ChargeEnergyStateThinking(bool isMaxKi) {
    if (Blocked(true)) return;
    if (isMaxKi)
        EndCurrentTask();
    else if (GetOpDistance() < aiParam.defend_move_range && AIDecision::WillActive(aiParam.melee_rate))
        ForceChangeTask(AIDecision::ChooseMeleeTask(aiParam));
}

// A close opponent is attacked next, by way of the idle state.
void AIControl::CounterThinging() {
    if (!_parent || FighterBattle::Current().OnTutorial()) return;
    if (GetOpDistance() < aiParam.melee_range)
        ForceChangeTask(TaskIndex::WantToAtk);
    else
        EndCurrentTask();
}

// True asks for another throw and keeps the task; false has already sent the fighter to idle,
// unless the fighter or level is missing.
bool AIControl::NormalMoveThinging() {
    if (!_parent || !hasLevel_) return false;
    // The remainder decides: 7342 gives 42 and repeats, 7375 gives 75 and stops.
    if (_parent->normalSkillState->CanEnterState() && engine::Random::Range(0, 10000) % 100 < kRepeatSkillBelow)
        return true;
    EndCurrentTask();
    return false;
}

void AIControl::StrongAtkThinging() {
    if (!_parent || FighterBattle::Current().OnTutorial()) return;
    EndCurrentTask();
}
