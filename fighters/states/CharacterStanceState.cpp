/*
 * Reads the input once per check and lets the first matching choice win: defence, then ultimate or
 * assist, then throw or attack, then walking or the partner switch. Each step reports whether it
 * used up the frame, which stops the later ones. The stance decides which choices are open, since
 * some of them need a fighter standing idle.
 */
#include "fighters/states/CharacterStanceState.h"

#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "fighters/Controller.h"
#include "fighters/states/CharacterAtkComboState.h"
#include "fighters/states/CharacterBlockState.h"
#include "fighters/states/CharacterChargeEnergyState.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/CharacterMoveState.h"
#include "fighters/states/CharacterNormalSkillState.h"
#include "fighters/states/CharacterUltimateSkillState.h"

namespace {
// Compares with exact zero, so even the slightest tilt counts as movement.
bool StickMoved(const Controller& input) { return input.moveX != 0 || input.moveY != 0; }
}  // namespace

void CharacterStanceState::ChooseFromInput(Stance stance) {
    // The short-circuit keeps this to one decision per frame; reordering the calls changes which
    // button wins when several are held.
    if (ChooseDefence(stance) || ChooseTeamMove(stance) || ChooseAttack() || ChooseSwitch(stance)) return;
    // A walk falls back to idle only when no button claimed the frame and the stick is at rest.
    if (stance == Stance::Move && !StickMoved(Input())) ChangeState(_parent->idleState);
}

bool CharacterStanceState::ChooseDefence(Stance stance) {
    const Controller& input = Input();
    // Idle blocks also in the air; a walking fighter only once it stands.
    if (input.blockHold && (stance == Stance::Idle || IsGrounded())) {
        ChangeState(_parent->blockState);
        return true;
    }
    // Charging needs the ground in both stances, unlike blocking.
    if (input.charge && IsGrounded()) {
        ChangeState(_parent->chargeEnergyState);
        return true;
    }
    return false;
}

bool CharacterStanceState::ChooseTeamMove(Stance stance) {
    if (stance != Stance::Idle || !IsGrounded()) return false;
    const Controller& input = Input();
    // An ultimate that cannot be entered falls through, so an assist or attack pressed in the same
    // frame still gets its chance.
    if (input.ultimate && _parent->ultimateSkillState->CanEnterState()) {
        ChangeState(_parent->ultimateSkillState);
        return true;
    }
    BattleInformation* team = _parent->BattleInfo();
    if (input.assist_ultimate && team && team->CanRequestAssist()) {
        team->RequestAssist();
        return true;
    }
    return false;
}

bool CharacterStanceState::ChooseAttack() {
    const Controller& input = Input();
    // Too little KI for the throw spends the frame: nothing below is tested.
    if (input.ki) {
        if (_parent->normalSkillState->CanEnterState()) ChangeState(_parent->normalSkillState);
        return true;
    }
    if (input.attack) {
        ChangeState(_parent->atkComboState[0]);
        return true;
    }
    return false;
}

bool CharacterStanceState::ChooseSwitch(Stance stance) {
    const Controller& input = Input();
    // Standing, the stick wins over the switch: the switch happens only while the stick rests.
    if (stance == Stance::Idle && StickMoved(input)) {
        ChangeState(_parent->moveState);
        return true;
    }
    // The press uses up the frame even when there is no team to switch.
    if (input.teleport) {
        if (BattleInformation* team = _parent->BattleInfo()) team->SwitchCharacter(0, true);
        return true;
    }
    // A walking fighter with the stick held claims the frame and so stays in its state.
    return stance == Stance::Move && StickMoved(input);
}
