/*
 * Moves through a start pose, the filling of the pool and a full pool, with waitTime as the
 * countdown. Two flags mark the phase: isActiveCharge once filling has begun, isMaxKi once there
 * is nothing left to fill. EnterState picks the starting point from the pool and the power level,
 * and a held charge button keeps the state going.
 */
#include "fighters/states/CharacterChargeEnergyState.h"

#include "fighters/AnimationIndex.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "fighters/CharacterInfo.h"
#include "fighters/Controller.h"
#include "fighters/FighterBattle.h"
#include "fighters/FighterEffectSpam.h"
#include "fighters/states/CharacterCounterState.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/CharacterSuperSkillState.h"
#include "fighters/states/CharacterUltimateSkillState.h"

void CharacterChargeEnergyState::EnterState() {
    isMaxKi = false;
    if (_parent->KI() >= _parent->maxKI()) {
        if (_parent->isMaxPowerLevel()) {
            // Nothing to gain: wait out what the last stay left of its wait time.
            isMaxKi = true;
            Play(AnimationIndex::IDLE, true);
        } else {
            TransformToNextLevel();
        }
        return;
    }
    Play(AnimationIndex::CHARGE, true);
    if (const CharacterInfo* level = Level()) waitTime = level->chargeEnergyData.waitTime;
    isActiveCharge = false;
}

void CharacterChargeEnergyState::TransformToNextLevel() {
    _parent->SetKI(_parent->KI() - kTransformCost);
    _parent->PowerUpLevel();
    Play(AnimationIndex::TRANSFORM, false);
    PlaySound(SoundIndex::TRANSFORM);
    if (FighterEffectSpam* effects = _parent->effectSpam.get()) effects->ActiveSuperAuraFX();
    // Asked for after PowerUpLevel, so the wait is that of the level just reached.
    if (const CharacterInfo* level = Level()) waitTime = level->chargeEnergyData.tranformTime;
    // If charge is still held once the transformation is over, ExcuseState begins filling the pool
    // again.
    isActiveCharge = false;
}

void CharacterChargeEnergyState::ExcuseState() {
    if (isMaxKi) {
        waitTime -= FrameTime();
    } else if (isActiveCharge) {
        ChargeStep();
    } else {
        // Tested before the countdown step, so CheckNextState sees a spent wait first: without the
        // charge button the fighter goes idle before filling begins.
        if (waitTime < 0) StartCharging();
        waitTime -= FrameTime();
    }
    _parent->UpdateFacingEnemy();
}

void CharacterChargeEnergyState::ChargeStep() {
    const CharacterInfo* level = Level();
    // With a recoverySpd of 40, a frame of 0.02 s adds 0.8 KI.
    if (level && _parent->KI() < _parent->maxKI())
        _parent->SetKI(_parent->KI() + level->chargeEnergyData.recoverySpd * FrameTime());
    // The pool is read again after the addition, so the frame that fills it also drops the aura.
    // The state itself goes on.
    if (_parent->KI() < _parent->maxKI()) return;
    isMaxKi = true;
    ShowAura(false);
    Play(AnimationIndex::IDLE, true);
}

void CharacterChargeEnergyState::StartCharging() {
    isActiveCharge = true;
    FighterBattle::Current().Shake(0.7f, 0.3f);
    Play(AnimationIndex::CHARGE, true);
    ShowAura(true);
}

void CharacterChargeEnergyState::ShowAura(bool show) const {
    FighterEffectSpam* effects = _parent->effectSpam.get();
    const CharacterInfo* level = Level();
    if (effects && level) effects->ShowAura(show, IsGrounded(), level->kiColor, level->kiColor2);
}

void CharacterChargeEnergyState::CheckNextState() {
    const Controller& input = Input();
    // The order sets the priority: charge comes after the moves, so they can be started while it
    // is held. A ki or ultimate press that cannot be carried out still blocks the branches below
    // for that frame.
    if (input.blockPress) {
        ChangeState(_parent->counterState);
    } else if (input.ki || input.ultimate) {
        if (_parent->ultimateSkillState->CanEnterState()) ChangeState(_parent->ultimateSkillState);
    } else if (input.attack) {
        ChangeState(_parent->superSkillState);
    } else if (input.charge) {
        if (input.teleport || input.assist_ultimate)
            if (BattleInformation* team = _parent->BattleInfo()) team->RequestAssist();
    } else if (waitTime <= 0) {
        ChangeState(_parent->idleState);
    }
}

// Also covers a charge cut short, so the aura does not stay on after the state.
void CharacterChargeEnergyState::ExitState() { ShowAura(false); }
