/*
 * Plays the teleport-out animation with the body collider off, then hides the fighter and hands
 * over to the null state. The collider returns on exit, so a departure cut short by another state
 * restores it too.
 */
#include "fighters/states/CharacterAssistJumpOutState.h"

#include "fighters/AnimationIndex.h"
#include "fighters/BaseCharacter.h"
#include "fighters/states/NullState.h"

void CharacterAssistJumpOutState::EnterState() {
    SetBodyCollider(false);
    Play(AnimationIndex::TELEPORT_HIDE, false);
    PlaySound(SoundIndex::TELEPORT);
    _animTime = kHideTime;
    _parent->ForceFacingEnemy();
}

void CharacterAssistJumpOutState::ExcuseState() { _animTime -= FrameTime(); }

void CharacterAssistJumpOutState::CheckNextState() {
    if (_animTime > 0) return;
    _parent->HideCharacter();
    ChangeState(_parent->nullState);
}

void CharacterAssistJumpOutState::ExitState() { SetBodyCollider(true); }
