/*
 * Ends a hit reaction in idle once its run time exceeds the hit's stunTime.
 */
#include "fighters/states/CharacterHitReactionState.h"

#include "fighters/BaseCharacter.h"
#include "fighters/states/CharacterIdleState.h"

void CharacterHitReactionState::CheckNextState() {
    if (_runStateTime > hitData.stunTime) ChangeState(_parent->idleState);
}
