#pragma once
// Standing (or hanging in the air after a jump) and turning toward the opponent; the player's choices lead
// out of it.

#include "fighters/states/CharacterStanceState.h"

class CharacterIdleState : public CharacterStanceState {
public:
    explicit CharacterIdleState(BaseCharacter* parent) : CharacterStanceState(StateID::IdleStateID, parent) {}

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
};
