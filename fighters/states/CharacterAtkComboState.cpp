/*
 * Runs one combo step on a single clock, _runStateTime, measured against the times in the step's
 * record. The attack box's reload sets the hit flags, which stop the lunge and, for a landed hit,
 * earn KI on exit. A chosen follow-up waits in _nextState until the animation is through.
 */
#include "fighters/states/CharacterAtkComboState.h"

#include "fighters/BaseCharacter.h"
#include "fighters/CharacterInfo.h"
#include "fighters/Controller.h"
#include "fighters/states/CharacterBlockState.h"
#include "fighters/states/CharacterChargeEnergyState.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/CharacterMoveState.h"
#include "fighters/states/CharacterNormalSkillState.h"

#include <cstddef>

const AtkStateData& CharacterAtkComboState::Data() const {
    // A shared default record stands in for a missing one, so callers can read it without a null
    // check.
    static const AtkStateData kNoRecord;
    return stateData ? *stateData : kNoRecord;
}

void CharacterAtkComboState::LoadData() {
    const CharacterInfo* level = Level();
    // With only three entries, index 3 fails this test and the record stays as it was.
    if (level && _comboIndex >= 0 && _comboIndex < static_cast<int>(level->atkData.size()))
        stateData = &level->atkData[static_cast<std::size_t>(_comboIndex)];
}

void CharacterAtkComboState::EnterState() {
    _runStateTime = 0;
    _atkSpeed = IsGrounded() ? Data().spdMax : 0;  // no lunge in the air
    _atkDirection = _parent->GetAtkDirection();     // before the facing update
    _isHitOP = _isHitBlock = false;
    _nextState = nullptr;
    const CharacterInfo* level = Level();
    if (level && _comboIndex >= 0 && _comboIndex < static_cast<int>(level->ComboAtkAnim.size()))
        Play(level->ComboAtkAnim[static_cast<std::size_t>(_comboIndex)], false);
    _parent->UpdateFacingEnemy();
    PlaySound(Data().atkSound);
}

void CharacterAtkComboState::ReloadState(const ReloadStateParam* reloadData) {
    const auto* result = dynamic_cast<const AtkReloadParam*>(reloadData);
    if (!result) return;
    _isHitOP = result->isHitOP;
    _isHitBlock = result->isHitBlock;
    // A next step chosen before the hit must be asked for again.
    _nextState = nullptr;
}

void CharacterAtkComboState::ExcuseState() {
    if (!_isHitOP && !_isHitBlock && _runStateTime < Data().moveTime) {
        // With spdMax 10 and friction 20 the speed is used up after about 0.5 s, unless moveTime
        // ends the lunge sooner.
        PushStep(_atkDirection, {_atkSpeed * 0.4f, 0});
        if (_atkSpeed > 0)
            _atkSpeed -= Data().friction * FrameTime();
        else
            _atkSpeed = 0;
    } else {
        StopGhost();
    }
    _runStateTime += FrameTime();
}

void CharacterAtkComboState::CheckNextState() {
    // Once a follow-up is chosen, neither the input nor endTime is looked at again.
    if (_nextState) {
        if (_parent->AnimatorNormalizedTime() >= 1) ChangeState(_nextState);
        return;
    }
    // Tested before changeTime, so a follow-up can be chosen only between the two: with 0.2 and
    // 0.5, after 0.2 s and up to 0.5 s.
    if (_runStateTime > Data().endTime) {
        const Controller& input = Input();
        bool stickMoved = input.moveX != 0 || input.moveY != 0;
        ChangeState(stickMoved ? static_cast<BasicState*>(_parent->moveState) : _parent->idleState);
        return;
    }
    if (_runStateTime > Data().changeTime) _nextState = ChosenNextState();
}

BasicState* CharacterAtkComboState::ChosenNextState() const {
    const Controller& input = Input();
    // Steps 0 to 2 accept only the attack button, hit or miss, so the index below reaches at most
    // 3.
    if (_comboIndex < kLastComboIndex) {
        if (!input.attack) return nullptr;
        return _parent->atkComboState[static_cast<std::size_t>(_comboIndex + 1)];
    }
    if (input.blockHold) return _parent->blockState;
    if (input.charge && IsGrounded()) return _parent->chargeEnergyState;
    if (input.ki && _parent->normalSkillState->CanEnterState()) return _parent->normalSkillState;
    return nullptr;
}

void CharacterAtkComboState::ExitState() {
    // Paid once per step, however it ends; a blocked step earns nothing.
    if (_isHitOP && !_parent->IsMaxKi()) _parent->RecoveryKI();
    StopGhost();
}
