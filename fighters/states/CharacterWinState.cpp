/*
 * Entering the state tells the fighter to stop facing its enemy.
 */
#include "fighters/states/CharacterWinState.h"

#include "fighters/BaseCharacter.h"

void CharacterWinState::EnterState() { _parent->StopFacingEnemy(); }
