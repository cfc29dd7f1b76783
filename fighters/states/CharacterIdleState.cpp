#include "fighters/states/CharacterIdleState.h"

#include "fighters/BaseCharacter.h"

void CharacterIdleState::EnterState() {
    SetBodyCollider(true);
    // The first frame's work at once, so the pose is right in the frame of the change.
    ExcuseState();
}

void CharacterIdleState::ExcuseState() {
    _parent->UpdateFacingEnemy();
    PlayStandOrJump();
}

void CharacterIdleState::CheckNextState() { ChooseFromInput(Stance::Idle); }
