/*
 * Lets a computer fighter's brain decide what follows each state. A state does its frame's work
 * first; its next-state check then waits out the move or stun where there is one and calls the
 * brain, which changes state or task itself. The brain pointer is read once, when the state is
 * built, and a fighter without one mostly just stays in its state.
 */
#include "fighters/ai/NPCStates.h"

#include "engine/core/Random.h"
#include "fighters/AnimationIndex.h"
#include "fighters/BaseCharacter.h"
#include "fighters/Controller.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/NpcControl.h"
#include "fighters/ai/AIControl.h"
#include "fighters/states/CharacterDeadState.h"
#include "game/GlobalInfo.h"

// The brain must exist before the states are built, since they keep this result and don't ask
// again. A null fighter gives null too.
AIControl* BrainOf(BaseCharacter* fighter) {
    auto* npc = dynamic_cast<NpcControl*>(fighter);
    return npc ? npc->GetAIControl() : nullptr;
}

void NPCIdleState::CheckNextState() {
    if (aiControl) aiControl->IdleStateThinking();
}

void NPCMoveState::ExcuseState() {
    if (FighterPhysicController* physics = Physics()) {
        if (engine::Random::Range(0, 100) < kJumpBelow) {
            // Takes effect only on the ground.
            physics->Jump({moveDirection.x * GlobalInfo::CharacterJump.x, GlobalInfo::CharacterJump.y});
        } else if (physics->IsGrounded()) {
            // A distance for this frame, not a speed: direction -1, speed 5 and a 0.02 s frame
            // give -0.1.
            float step = moveDirection.x * moveSpeed.x * FrameTime();
            if (Controller* input = _parent->inputCtr.get()) input->moveX = step;
            physics->Move({step, 0});
        }
    }
    _parent->UpdateFacingEnemy();
    UpdateWalkAnimation(moveDirection.x);
}

void NPCMoveState::CheckNextState() {
    if (aiControl) aiControl->MoveStateThinking(moveDirection);
}

void NPCAtkComboState::EnterState() {
    isAiThinking = false;
    CharacterAtkComboState::EnterState();
}

void NPCAtkComboState::CheckNextState() {
    // Both must be over, the step's end time and one full play of its animation (normalized time
    // 1).
    if (_runStateTime <= Data().endTime || _parent->AnimatorNormalizedTime() <= 1) return;
    // Without a brain the combo also falls back to idle, so the fighter can't hang in a finished
    // step.
    if (!aiControl || !aiControl->AtkComboThinking(_comboIndex, _isHitOP, _isHitBlock)) ChangeState(_parent->idleState);
}

void NPCChargeEnergyState::CheckNextState() {
    if (aiControl) aiControl->ChargeEnergyStateThinking(isMaxKi);
}

void NPCCounterState::CheckNextState() {
    if (!aiControl) return;
    static const CounterStateData kNoRecord;
    const CounterStateData& data = stateData ? *stateData : kNoRecord;
    if (counterActive) {
        if (_runStateTime > data.counterTime) aiControl->CounterThinging();
    } else if (_runStateTime > data.endTime) {
        aiControl->EndCurrentTask();
    }
}

void NPCNormalSkillState::CheckNextState() {
    float endTime = stateData ? stateData->endTime : 0;
    if (_runStateTime > endTime && aiControl && aiControl->NormalMoveThinging()) ResetSkill();
}

void NPCNormalSkillState::ResetSkill() {
    leftHand_ = !leftHand_;
    if (stateData) _parent->SetKI(_parent->KI() - stateData->kiCost);
    _parent->ForceFacingEnemy();
    PlaySound(SoundIndex::NORMAL_SKILL);
    Play(AnimationIndex::IDLE, false);
    Play(leftHand_ ? AnimationIndex::NORMAL_SKILL_0 : AnimationIndex::NORMAL_SKILL_1, false);
    // EnterState doesn't run for a repeat, so the release flags and clock are reset here; with the
    // old time the next check could throw and pay KI again at once.
    isSpawnParticle = isSpawnProjectile = false;
    _runStateTime = 0;
}

void NPCSuperSkillState::CheckNextState() {
    float endTime = stateData ? stateData->EndTime : 0;
    if (_runStateTime > endTime && aiControl) aiControl->StrongAtkThinging();
}

void NPCSuperSkillState::EndState() {
    if (aiControl) aiControl->EndCurrentTask();
}

void NPCUltimateSkillState::ExitState() {
    // Runs on every way out of the state, interrupted or finished.
    if (aiControl) aiControl->CompleteTask();
    CharacterUltimateSkillState::ExitState();
}

namespace {
// A dead fighter goes to the dead state; otherwise the task ends with the stun.
void EndStun(BaseCharacter* fighter, AIControl* brain, float runTime, float stunTime) {
    // Death is tested first and needs neither a brain nor the stun to be over.
    if (fighter->isDead())
        fighter->ChangeState(fighter->deadState);
    else if (runTime > stunTime && brain)
        brain->EndCurrentTask();
}
}  // namespace

void NPCHitNormalState::CheckNextState() { EndStun(_parent, aiControl, _runStateTime, hitData.stunTime); }

void NPCHitHardState::CheckNextState() { EndStun(_parent, aiControl, _runStateTime, hitData.stunTime); }
