#pragma once
// The dead fighter's pose; nothing leads out of it but a revive and a new request.

#include "fighters/states/FighterState.h"

class CharacterDeadState : public FighterState {
public:
    explicit CharacterDeadState(BaseCharacter* parent) : FighterState(StateID::NullStateID, parent) {}

    void EnterState() override;
};
