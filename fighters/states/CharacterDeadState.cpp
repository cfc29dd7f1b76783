/*
 * Starts the death pose on entry, then turns the fighter toward its opponent.
 */
#include "fighters/states/CharacterDeadState.h"

#include "fighters/AnimationIndex.h"
#include "fighters/BaseCharacter.h"

void CharacterDeadState::EnterState() {
    Play(AnimationIndex::DEAD, false);
    _parent->UpdateFacingEnemy();
}
